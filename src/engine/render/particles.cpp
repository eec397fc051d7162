#include "engine/render/particles.h"

#include <unordered_map>

#include "base/numbers.h"
#include "base/prefetch.h"
#include "engine/scene/time.h"

namespace redoubt {
namespace {

void ForEachEmitter(const Object& object, const auto& action) {
    for (const auto& component : object.Components()) {
        if (auto* emitter = dynamic_cast<Particles*>(component.get())) action(*emitter);
    }
    for (int i = 0; i < object.ChildCount(); ++i) {
        if (object.Child(i).IsActive()) ForEachEmitter(object.Child(i), action);
    }
}

/// The same for the emitters on and below the object of `emitter`, which is one of them. An enemy's sparks are alone
/// on an object of their own, and are then known to be all without reading the object's list of components, which
/// lies elsewhere in memory, or asking any component its type.
template <class Emitter, class Action>
void ForEachEmitterWith(Emitter& emitter, const Action& action) {
    const Object& host = emitter.Host();
    if (host.ChildCount() == 0 && host.Components().size() == 1) {
        action(emitter);
    } else {
        ForEachEmitter(host, action);
    }
}

/// One copy of each style for all the emitters that have it: the thousands of emitters of a crowded board are made
/// from a handful of templates, and each would otherwise read its own copy in every frame.
std::shared_ptr<const ParticleStyle> Shared(const ParticleStyle& style) {
    static auto& shared = *new std::unordered_multimap<std::size_t, std::weak_ptr<const ParticleStyle>>;
    const std::size_t hash = style.Hash();
    const auto [first, end] = shared.equal_range(hash);
    for (auto at = first; at != end;) {
        std::shared_ptr<const ParticleStyle> kept = at->second.lock();
        if (kept == nullptr) {
            at = shared.erase(at);
        } else if (kept->IsSameAs(style)) {
            return kept;
        } else {
            ++at;
        }
    }
    auto made = std::make_shared<const ParticleStyle>(style);
    shared.emplace(hash, made);
    return made;
}

/// The emitter that the late pass and the painting reached last, which the next one tells where it lies.
Particles* lastUpdated = nullptr;
const Particles* lastPainted = nullptr;

/// An emitter's frame reads its own fields and its first particles, from `FramesLines` on: some five lines.
constexpr int kFramesLines = 5;
/// The first lines of an object, which finding its space reads.
constexpr int kSpaceLines = 2;

void AskFor(std::uintptr_t at, int lines) {
    // NOLINTNEXTLINE(performance-no-int-to-ptr): only a hint, never read through.
    Prefetch(reinterpret_cast<const void*>(at), lines);
}

}  // namespace

REGISTER_COMPONENT(Particles);

Particles::~Particles() {
    if (lastUpdated == this) lastUpdated = nullptr;
    if (lastPainted == this) lastPainted = nullptr;
}

void Particles::Describe(Fields& fields) {
    // Its fields may be read anew: it draws with its own style until it is next activated.
    _shared.reset();
    _shown = &_style;
    Drawable::Describe(fields);
    _style.Describe(fields);
    FIELDS(_color, _burst, _rate, _perCell, _delay, _duration, _loop, _autoplay, _local, _afterwards, _playbackSpeed);
}

void Particles::OnActivated() {
    OnParentChanged();
    // The sparks that each hit switches on again share their style already, as `_shown` tells from the lines that
    // the frames read: `_shared` and `_ownsStyle` lie at the emitter's end.
    if (_shown == &_style && !_ownsStyle) {
        _shared = Shared(_style);
        _shown = _shared.get();
    }
    if (_autoplay) Restart();
}

ParticleStyle& Particles::Style() {
    _ownsStyle = true;
    _shared.reset();
    _shown = &_style;
    return _style;
}

void Particles::OnDeactivated() {
    _playing = _awaitsEnd = false;
    _cloud.Clear();
}

void Particles::OnParentChanged() {
    // An enemy's sparks are switched on again at each hit. The walk up to the root reads only the mark that each
    // component bears, and only where it stops short, below the top of the interface or outside the scene, are the
    // components asked for their types.
    const Object& host = Host();
    _inInterface = !host.WalksChildren() && static_cast<bool>(host.GetInParents<InterfaceRoot>());
}

void Particles::Restart() {
    _playing = _awaitsEnd = true;
    _hasBurst = false;
    _elapsed = -_delay;
    _owed = 0;
}

void Particles::Play() {
    ForEachEmitterWith(*this, [](Particles& emitter) { emitter.Restart(); });
}

void Particles::Stop() {
    ForEachEmitterWith(*this, [](Particles& emitter) { emitter._playing = false; });
}

void Particles::Clear() {
    ForEachEmitterWith(*this, [](Particles& emitter) { emitter._cloud.Clear(); });
}

bool Particles::IsAlive() const {
    bool alive = false;
    ForEachEmitterWith(*this, [&](const Particles& emitter) { alive |= emitter._playing || emitter.Count() > 0; });
    return alive;
}

Affine Particles::EmitterSpace() const {
    const float cell = _inInterface ? kArtUnitsPerCell : 1;
    return Host().Space() * Affine{{cell, 0}, {0, cell}};
}

void Particles::Emit(int count) {
    if (count > 0) _cloud.Emit(Shown(), _local ? Affine() : EmitterSpace(), count);
}

void Particles::LateUpdate() {
    // The next emitter's lines are most often far from the caches by the time the pass reaches it, and the pass asks
    // ahead only for the first lines of each component, which are the engine's.
    AskFor(_updatedNext, kFramesLines);
    if (lastUpdated != nullptr) lastUpdated->_updatedNext = FramesLines();
    lastUpdated = this;

    // One that has played out and has nothing to end costs a frame nothing more.
    const bool idle = !_playing && Count() == 0;
    if (idle && (_afterwards == Afterwards::Stay || !_awaitsEnd)) return;
    const float seconds = (_inInterface ? Time::RealDelta() : Time::Delta()) * _playbackSpeed;
    _cloud.Advance(Shown(), seconds);
    if (_playing) EmitDue(seconds);

    if (_afterwards == Afterwards::Stay || !_awaitsEnd || Count() > 0 || IsAlive()) return;
    _afterwards == Afterwards::Destroy ? Host().Destroy() : SetActive(false);
}

void Particles::EmitDue(float seconds) {
    _elapsed += seconds;
    if (_elapsed < 0) return;
    // Only what is strewn along the way needs to know where the emitter is: sparks that burst need not ask in every
    // frame, which works out its space.
    const bool strews = _perCell > 0;
    if (!std::exchange(_hasBurst, true)) {
        Emit(_burst);
        if (strews) _lastPosition = Position();
    }

    const float moved = strews ? glm::distance(std::exchange(_lastPosition, Position()), Position()) : 0;
    _owed += _rate * seconds + _perCell * moved / (_inInterface ? kArtUnitsPerCell : 1);
    const int due = FloorToInt(_owed);
    _owed -= static_cast<float>(due);
    Emit(due);

    const bool isEndless = _duration <= 0 && (_rate > 0 || _perCell > 0);
    if (isEndless || _elapsed < _duration) return;
    _playing = _loop;
    _hasBurst = false;
    _elapsed = 0;
}

void Particles::Draw(Painter& painter, const View& view) const {
    // As in the late pass; and painting particles that move with their object first reads where that object is.
    AskFor(_paintedNext, kFramesLines);
    AskFor(_paintedNextObject, kSpaceLines);
    if (lastPainted != nullptr) {
        lastPainted->_paintedNext = FramesLines();
        lastPainted->_paintedNextObject = reinterpret_cast<std::uintptr_t>(&Host());
    }
    lastPainted = this;

    if (Count() == 0) return;
    _cloud.Draw(Shown(), painter, _local ? view.toScreen * EmitterSpace() : view.toScreen, view.Fade(_color));
}

}  // namespace redoubt
