/*
 * Runs at most one clip on each layer, with a playhead per layer. Play either queues a clip until
 * activation or loads it, prepares the rig and shows the first pose; FrameUpdate then moves each
 * playhead on, poses its tracks, passes its cues and hands over to the next clip. Handlers and
 * object hooks may call back into the animator in the middle of this, so changes of clip are
 * counted, and the loops leave off once the count has moved.
 */
#include "engine/animation/animator.h"

#include <map>

#include "base/log.h"
#include "engine/animation/rig.h"
#include "engine/audio/audio_manager.h"
#include "engine/scene/time.h"

namespace redoubt {

REGISTER_COMPONENT(Animator);

namespace {

/// Where a layer has got to in its clip.
struct Playhead {
    const Clip* clip = nullptr;
    double time = 0;
    size_t nextCue = 0;
    /// Counts the changes of clip. A cue's handler, or the hook of an object that a track switches, may make one.
    int changes = 0;

    // Time and cue index go back to 0 and only the count carries on, so even loading the same clip
    // again is noticed.
    void Load(const Clip* next) { *this = {.clip = next, .changes = changes + 1}; }
};

/// False if that made something change the layer's clip.
bool Pose(Rig& rig, const Playhead& head) {
    // A copy, because `head` is the live playhead, which a track's side effect may reload or empty
    // while the loop still reads the old clip.
    const Playhead before = head;
    const float time = std::min(static_cast<float>(head.time), head.clip->length);
    for (size_t track = 0; track < before.clip->tracks.size() && head.changes == before.changes; ++track) {
        rig.Pose(*before.clip, track, time);
    }
    return head.changes == before.changes;
}

}  // namespace

struct Animator::State {
    Rig rig;
    std::array<Playhead, Clips::kLayerCount> layers;
    std::vector<const Clip*> awaitingActivation;
    std::vector<const Clip*> raisedFlags;
    std::map<std::string, Signal<>> events;

    /// False if that made something change the layer's clip.
    bool PassCues(Playhead& head) {
        const Playhead before = head;
        const std::vector<Cue>& cues = head.clip->cues;
        while (head.changes == before.changes && head.nextCue < cues.size() && cues[head.nextCue].time <= head.time) {
            // The index moves on before the handlers run. A handler that loads a clip resets it to
            // 0, and raising it afterwards would skip that clip's first cue.
            const Cue& cue = cues[head.nextCue++];
            AudioManager::Play(cue.sound);
            if (const auto event = events.find(cue.event); event != events.end()) event->second.Emit();
        }
        return head.changes == before.changes;
    }
};

Animator::Animator() : _state(std::make_unique<State>()) {}
Animator::~Animator() = default;

void Animator::Describe(Fields& fields) {
    fields.Add("clips", _state->rig);
    FIELDS(_speed, _realTime);
}

void Animator::OnActivated() {
    const std::vector<const Clip*> asked = std::exchange(_state->awaitingActivation, {});
    for (int layer = 0; layer < Clips::kLayerCount; ++layer) {
        // A clip waiting on layer 1 keeps only that layer's default from starting; the other
        // layers still begin with theirs.
        if (std::ranges::count(asked, layer, &Clip::layer) == 0) PlayDefault(layer);
    }
    for (const Clip* clip : asked) Play(*clip);
}

void Animator::FrameUpdate() {
    const float seconds = (_realTime ? Time::RealDelta() : Time::Delta()) * std::max(_speed, 0.f);
    for (int layer = 0; layer < Clips::kLayerCount; ++layer) {
        if (_state->layers[layer].clip != nullptr) Advance(layer, seconds);
    }
}

void Animator::Stop() {
    _state->awaitingActivation.clear();
    // Load and not a plain reset, so that a Pose or PassCues still running further up the stack
    // sees the count change and stops.
    for (Playhead& head : _state->layers) head.Load(nullptr);
    _state->raisedFlags.clear();
    _state->rig.RestAll();
}

void Animator::Trigger(std::string_view clip) {
    if (const Clip* found = Required(clip)) Play(*found);
}

void Animator::SetFlag(std::string_view flag, bool raised) {
    const Clip* clip = Required(flag);
    if (clip == nullptr || IsFlagRaised(flag) == raised) return;
    if (raised) {
        _state->raisedFlags.push_back(clip);
        return Play(*clip);
    }
    std::erase(_state->raisedFlags, clip);
    // A flag lowered before activation must not play later, and its "off" clip is not played
    // either.
    std::erase(_state->awaitingActivation, clip);
    if (!IsRunning()) return;
    const Clip* off = _state->rig.AllClips().Find(clip->name + " off");
    off != nullptr ? Play(*off) : Withdraw(*clip);
}

bool Animator::IsFlagRaised(std::string_view flag) const {
    return std::ranges::count(_state->raisedFlags, flag, &Clip::name) > 0;
}

const Clips& Animator::AllClips() const {
    return _state->rig.AllClips();
}

bool Animator::HasClip(std::string_view clip) const {
    return _state->rig.AllClips().Find(clip) != nullptr;
}

float Animator::ClipLength(std::string_view clip) const {
    const Clip* found = _state->rig.AllClips().Find(clip);
    return found != nullptr ? found->length : 0;
}

bool Animator::IsPlaying(std::string_view clip) const {
    const Clip* found = _state->rig.AllClips().Find(clip);
    return found != nullptr && _state->layers[found->layer].clip == found;
}

Signal<>& Animator::OnEvent(const std::string& event) {
    return _state->events[event];
}

const Clip* Animator::Required(std::string_view clip) const {
    const Clip* found = _state->rig.AllClips().Find(clip);
    if (found == nullptr) Log::Error("The animator of {} has no clip \"{}\"", Host().Path(), clip);
    return found;
}

void Animator::Play(const Clip& clip) {
    if (!IsRunning()) {
        // Asked for again while waiting, a clip moves to the back of the queue, so the latest
        // request for a layer is the one left playing.
        std::erase(_state->awaitingActivation, &clip);
        return _state->awaitingActivation.push_back(&clip);
    }
    Playhead& head = _state->layers[clip.layer];
    if (head.clip != nullptr) _state->rig.Abandon(*head.clip, clip);
    head.Load(&clip);
    _state->rig.Prepare(clip);
    // Cues at time 0 are not passed here but in the first Advance.
    Pose(_state->rig, head);
}

void Animator::Withdraw(const Clip& clip) {
    Playhead& head = _state->layers[clip.layer];
    // The flag's clip may have handed over to a loop by now.
    if (head.clip != nullptr && (head.clip == &clip || head.clip->name == clip.next)) {
        const Clip& playing = *head.clip;
        head.Load(nullptr);
        _state->rig.Rest(playing);
    }
    _state->rig.Rest(clip);
    // If an unrelated clip has taken over the layer, it plays on and no default starts.
    if (head.clip == nullptr) PlayDefault(clip.layer);
}

void Animator::PlayDefault(int layer) {
    for (const Clip& clip : _state->rig.AllClips().all) {
        if (clip.isDefault && clip.layer == layer) return Play(clip);
    }
}

void Animator::Advance(int layer, float seconds) {
    Playhead& head = _state->layers[layer];
    const Clip& clip = *head.clip;
    head.time += seconds;
    const bool isAtEnd = head.time + kTimeTolerance >= clip.length;
    // A time just short of the end is raised to the length, so that cues placed at the very end
    // still pass. A time beyond it is kept, for a loop to carry over.
    if (isAtEnd) head.time = std::max<double>(head.time, clip.length);

    if (isAtEnd && clip.loop) {
        // The rest of this round's cues go first, while the time is still past them. With length 2
        // and time 2.3 the playhead then wraps to 0.3, and the cues up to 0.3 pass below.
        if (!_state->PassCues(head)) return;
        head.time = std::fmod(head.time, clip.length);
        head.nextCue = 0;
    }
    if (!Pose(_state->rig, head) || !_state->PassCues(head) || !isAtEnd || clip.loop) return;
    // The layer is emptied before the next clip is triggered, so Play finds nothing there to
    // abandon.
    head.Load(nullptr);
    if (!clip.next.empty()) Trigger(clip.next);
}

}  // namespace redoubt
