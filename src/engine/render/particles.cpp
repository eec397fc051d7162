#include "engine/render/particles.h"

#include <unordered_map>

#include "base/numbers.h"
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

}  // namespace

REGISTER_COMPONENT(Particles);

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
    if (!_ownsStyle && _shared == nullptr) {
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
    _inInterface = static_cast<bool>(Host().GetInParents<InterfaceRoot>());
}

void Particles::Restart() {
    _playing = _awaitsEnd = true;
    _hasBurst = false;
    _elapsed = -_delay;
    _owed = 0;
}

void Particles::Play() {
    ForEachEmitter(Host(), [](Particles& emitter) { emitter.Restart(); });
}

void Particles::Stop() {
    ForEachEmitter(Host(), [](Particles& emitter) { emitter._playing = false; });
}

void Particles::Clear() {
    ForEachEmitter(Host(), [](Particles& emitter) { emitter._cloud.Clear(); });
}

bool Particles::IsAlive() const {
    bool alive = false;
    ForEachEmitter(Host(), [&](const Particles& emitter) { alive |= emitter._playing || emitter.Count() > 0; });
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
    if (Count() == 0) return;
    _cloud.Draw(Shown(), painter, _local ? view.toScreen * EmitterSpace() : view.toScreen, view.Fade(_color));
}

}  // namespace redoubt
