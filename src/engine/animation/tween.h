#pragma once

#include <functional>

#include "base/color.h"
#include "engine/animation/ease.h"
#include "engine/scene/component.h"

namespace redoubt {

namespace detail {
struct TweenState;
}

/// An object, given as itself, as one of its components, or as a `Ref` to either.
struct TweenTarget {
    TweenTarget(Object& target) : object(target) {}
    TweenTarget(const Component& component) : object(component.Host()) {}
    TweenTarget(const Component* component) : object(component->Host()) {}
    template <class T>
    TweenTarget(const Ref<T>& ref) : TweenTarget(*ref) {}

    Object& object;
};

/// Moves a property from wherever it is when the tween begins to a goal:
///
///     Tween::Scale(_heart, 1.6f, 0.15f).With(Ease::OutBounce).PingPong(1);
///     Tween::Fade(_panel, 0, 0.2f).InRealTime().Then(this, [this] { SetActive(false); });
///     co_await Tween::MoveLocalY(_banner, 0, 0.4f).With(Ease::OutBack);
///
/// It runs whether or not this handle is kept, and while its target is inactive too; it ends when the target is
/// destroyed. Of two tweens of one property the later shows. A callback may start, cancel and destroy anything.
class Tween {
public:
    static constexpr int kForever = -1;

    /// A tween that has already ended.
    Tween() = default;

    static Tween Move(TweenTarget target, Vec2 to, float seconds);
    static Tween MoveX(TweenTarget target, float to, float seconds);
    static Tween MoveY(TweenTarget target, float to, float seconds);
    /// In the interface the local position is the one from the anchor.
    static Tween MoveLocal(TweenTarget target, Vec2 to, float seconds);
    static Tween MoveLocalX(TweenTarget target, float to, float seconds);
    static Tween MoveLocalY(TweenTarget target, float to, float seconds);
    /// The local rotation, not wrapped: from 0 to 720 is two turns.
    static Tween Rotate(TweenTarget target, float toDegrees, float seconds);
    static Tween Scale(TweenTarget target, Vec2 to, float seconds);
    static Tween Scale(TweenTarget target, float to, float seconds) { return Scale(target, Vec2(to), seconds); }
    static Tween ScaleX(TweenTarget target, float to, float seconds);

    // These throw if the object has no such look; see engine/scene/looks.h.
    static Tween Fade(TweenTarget target, float toAlpha, float seconds);
    static Tween Tint(TweenTarget target, Color to, float seconds);
    static Tween Fill(TweenTarget target, float to, float seconds);
    static Tween Resize(TweenTarget target, Vec2 to, float seconds);

    /// Hands `apply` the number every frame, for as long as the owner lives.
    static Tween Value(Owner owner, float from, float to, float seconds, std::function<void(float)> apply);

    /// Cancels the tweens of the object and those that its components own.
    static void CancelAll(TweenTarget target);

    /// Linear unless this is called.
    Tween With(Ease ease) const;
    Tween Delay(float seconds) const;
    /// Plays that many times in all, each from the same start.
    Tween Loop(int times = kForever) const;
    /// Goes there and back that many times.
    Tween PingPong(int times = kForever) const;
    /// Disregards the time scale.
    Tween InRealTime() const;
    /// Called when the tween reaches its end, if the owner is still there. Never called for a cancelled tween.
    Tween Then(Owner owner, std::function<void()> action) const;

    bool IsRunning() const;
    /// Leaves the property where it has got to.
    void Cancel() const;

    /// Waits until it has ended, in whatever way.
    detail::Wait operator co_await() const;

    /// For the frame loop.
    static void UpdateAll();

private:
    friend struct detail::TweenState;

    Ref<detail::TweenState> _state;
};

}  // namespace redoubt
