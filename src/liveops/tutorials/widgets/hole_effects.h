#pragma once

#include "engine/scene/component.h"

// The covers of the scripted lessons, which darken all but the part of the screen that the player should look at. Each
// sits on a `Shade` and drives the `Hole` under it; sizes are shares of the cover, so they fit any window.
namespace redoubt {

class Box;
class Hole;

/// A round hole that stays over one object of the interface or the board as it moves.
class HoleEffectUIFollower : public Component {
public:
    /// The offset is in screen units; the radius is a share of the cover's height.
    void SetTarget(const Ref<Object>& target, float x, float y, float radius = 0.1f);
    /// Shows or hides the cover, and with it the hole.
    void StateActiveItem(bool shown);

    void Describe(Fields& fields) override;
    void LateUpdate() override;

private:
    Ref<Hole> _hole;
    Ref<Object> _target;
    Vec2 _offset{};
    float _radius = 0.1f;
};

/// A rectangular hole that opens over the whole cover and closes in on a part of it.
class HoleEffect : public Component {
public:
    /// The centre and the size are shares of the cover's width and height.
    void Initialize(Vec2 centre, Vec2 size);
    /// The same for a rectangle of the screen, such as a button's `ScreenBounds()`.
    void InitializeOver(const Rect& onScreen);
    /// Closes in on another rectangle of the screen from as far as it has closed, as over a button that the window
    /// moved by changing shape.
    void MoveOver(const Rect& onScreen);

    void Describe(Fields& fields) override;
    void LateUpdate() override;

private:
    void Write();

    Ref<Hole> _hole;
    /// Shares of the cover a second.
    float _speed = 3;
    Vec2 _centre{0.5f};
    Vec2 _size{1};
    Vec2 _currentSize{1};
};

/// A cover cut open where another box lies, and nowhere else: whatever marks the place to tap is seen through it.
class CutOutUi : public Component {
public:
    void Describe(Fields& fields) override;
    void LateUpdate() override;

private:
    Ref<Hole> _hole;
    Ref<Box> _mask;
    /// Beyond the marked box on every side, in its own units.
    float _margin = 0;
};

}  // namespace redoubt
