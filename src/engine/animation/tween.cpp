/*
 * Runs tweens from one list of states that outlives the handles to them. A factory adds a state
 * and returns a handle, whose setters write into that state; nothing is shown until UpdateAll
 * reaches it. Each update advances the clock, turns it into a progress, and sets the property or
 * calls the function with the mixed value. Ending and cancelling just raise a flag, and after its
 * pass UpdateAll drops the flagged states and those whose owner is gone.
 */
#include "engine/animation/tween.h"

#include "engine/animation/property.h"
#include "engine/scene/guarded.h"
#include "engine/scene/time.h"

namespace redoubt {

// Either property is set, by Start, or applyNumber together with from, by Tween::Value; Show
// relies on one of the two.
struct detail::TweenState : Tracked {
    Owner owner;
    std::optional<BoundProperty> property;
    std::function<void(float)> applyNumber;
    std::optional<PropertyValue> from;
    PropertyValue to{};

    float seconds = 0;
    float delay = 0;
    double elapsed = 0;
    int times = 1;
    Ease ease = Ease::Linear;
    bool pingPong = false;
    bool realTime = false;
    bool ended = false;

    Owner thenOwner;
    std::function<void()> then;

    bool IsRunning() const { return !ended && owner.IsAlive(); }

    Tween Handle() {
        Tween handle;
        handle._state = this;
        return handle;
    }
};

namespace {

using detail::TweenState;

/// In the order in which they were started.
std::vector<std::unique_ptr<TweenState>>& AllTweens() {
    static auto& tweens = *new std::vector<std::unique_ptr<TweenState>>;
    return tweens;
}

TweenState& Add(Owner owner, PropertyValue to, float seconds) {
    // Held by pointer, so that this reference and the one in UpdateAll stay good when the list
    // grows under a callback.
    TweenState& tween = *AllTweens().emplace_back(std::make_unique<TweenState>());
    tween.owner = owner;
    tween.to = to;
    tween.seconds = seconds;
    return tween;
}

Tween Start(TweenTarget target, Property property, auto to, float seconds) {
    // Bound first, so that a target without the property throws before a tween has been added.
    const BoundProperty bound(target.object, property);
    TweenState& tween = Add(target.object, ToPropertyValue(to), seconds);
    tween.property = bound;
    return tween.Handle();
}

void Show(TweenState& tween, float progress) {
    // Read at the first showing, after any delay, and kept from then on, so later rounds start
    // from the same value.
    if (!tween.from) tween.from = tween.property->Get();
    const PropertyValue value = glm::mix(*tween.from, tween.to, Eased(tween.ease, progress));
    tween.property ? tween.property->Set(value) : tween.applyNumber(value.x);
}

void Advance(TweenState& tween) {
    tween.elapsed += tween.realTime ? Time::RealDelta() : Time::Delta();
    const double time = tween.elapsed - tween.delay;
    if (time < 0) return;

    const double round = tween.seconds * (tween.pingPong ? 2 : 1);
    // A round of zero length skips this branch, even when looping forever, and so ends at once
    // instead of dividing by zero.
    if (round > 0 && (tween.times == Tween::kForever || time + kTimeTolerance < round * tween.times)) {
        const auto progress = static_cast<float>(std::fmod(time, round) / tween.seconds);
        // The way back mirrors the progress: with 2 seconds each way and 3 elapsed, the round is
        // 4, progress comes to 1.5 and 0.5 is shown.
        return Show(tween, progress <= 1 ? progress : 2 - progress);
    }

    Show(tween, tween.pingPong ? 0 : 1);
    // The function called by Show may have cancelled this tween, so the old flag is looked at. It
    // is raised before the callback runs, which therefore already sees the tween as ended.
    const bool wasCancelled = std::exchange(tween.ended, true);
    if (!wasCancelled && tween.then && tween.thenOwner.IsAlive()) tween.then();
}

}  // namespace

Tween Tween::Move(TweenTarget target, Vec2 to, float seconds) {
    return Start(target, Property::worldPosition, to, seconds);
}

Tween Tween::MoveX(TweenTarget target, float to, float seconds) {
    return Start(target, Property::worldX, to, seconds);
}

Tween Tween::MoveY(TweenTarget target, float to, float seconds) {
    return Start(target, Property::worldY, to, seconds);
}

Tween Tween::MoveLocal(TweenTarget target, Vec2 to, float seconds) {
    return Start(target, Property::position, to, seconds);
}

Tween Tween::MoveLocalX(TweenTarget target, float to, float seconds) {
    return Start(target, Property::x, to, seconds);
}

Tween Tween::MoveLocalY(TweenTarget target, float to, float seconds) {
    return Start(target, Property::y, to, seconds);
}

Tween Tween::Rotate(TweenTarget target, float toDegrees, float seconds) {
    return Start(target, Property::rotation, toDegrees, seconds);
}

Tween Tween::Scale(TweenTarget target, Vec2 to, float seconds) {
    return Start(target, Property::scale, to, seconds);
}

Tween Tween::ScaleX(TweenTarget target, float to, float seconds) {
    return Start(target, Property::scaleX, to, seconds);
}

Tween Tween::Fade(TweenTarget target, float toAlpha, float seconds) {
    return Start(target, Property::alpha, toAlpha, seconds);
}

Tween Tween::Tint(TweenTarget target, Color to, float seconds) {
    return Start(target, Property::color, to, seconds);
}

Tween Tween::Fill(TweenTarget target, float to, float seconds) {
    return Start(target, Property::fill, to, seconds);
}

Tween Tween::Resize(TweenTarget target, Vec2 to, float seconds) {
    return Start(target, Property::size, to, seconds);
}

Tween Tween::Value(Owner owner, float from, float to, float seconds, std::function<void(float)> apply) {
    TweenState& tween = Add(owner, ToPropertyValue(to), seconds);
    tween.from = ToPropertyValue(from);
    tween.applyNumber = std::move(apply);
    return tween.Handle();
}

void Tween::CancelAll(TweenTarget target) {
    const auto cancelOwnedBy = [](Owner owner) {
        // Only flagged, not erased, since a callback may call this while UpdateAll is walking the
        // list.
        for (const auto& tween : AllTweens()) tween->ended |= tween->owner == owner;
    };
    cancelOwnedBy(target.object);
    for (const auto& component : target.object.Components()) cancelOwnedBy(*component);
}

Tween Tween::With(Ease ease) const {
    _state->ease = ease;
    return *this;
}

Tween Tween::Delay(float seconds) const {
    _state->delay = seconds;
    return *this;
}

Tween Tween::Loop(int times) const {
    _state->times = times;
    return *this;
}

Tween Tween::PingPong(int times) const {
    _state->pingPong = true;
    // A Loop called after this replaces the count but keeps the there and back.
    return Loop(times);
}

Tween Tween::InRealTime() const {
    _state->realTime = true;
    return *this;
}

Tween Tween::Then(Owner owner, std::function<void()> action) const {
    _state->thenOwner = owner;
    _state->then = std::move(action);
    return *this;
}

bool Tween::IsRunning() const {
    return _state && _state->IsRunning();
}

void Tween::Cancel() const {
    if (_state) _state->ended = true;
}

detail::Wait Tween::operator co_await() const {
    return Until([tween = *this] { return !tween.IsRunning(); });
}

void Tween::UpdateAll() {
    auto& tweens = AllTweens();
    // NOLINTNEXTLINE(modernize-loop-convert): by index, as a tween that a callback starts waits for the next frame.
    for (size_t i = 0, count = tweens.size(); i < count; ++i) {
        TweenState& tween = *tweens[i];
        // An earlier tween's callback in this same pass may have cancelled this one or destroyed
        // its owner.
        if (!tween.IsRunning()) continue;
        // Cleared only if Advance returns, so a tween that throws is ended rather than throwing
        // again every frame.
        bool failed = true;
        Guarded("A tween", [&] {
            Advance(tween);
            failed = false;
        });
        tween.ended |= failed;
    }
    std::erase_if(tweens, [](const auto& tween) { return !tween->IsRunning(); });
}

}  // namespace redoubt
