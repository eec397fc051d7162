#pragma once

#include "base/signal.h"
#include "engine/scene/component.h"
#include "liveops/tutorials/tutorial_step.h"

// The widgets by which a tutorial points. Each shows when it is set up, and then follows its target over the screen.
namespace redoubt {

class Box;
class Button;
class Hole;

/// Where an object of the interface or the board is on the screen. The offset is in the object's kind of units.
Vec2 ScreenPointOf(const Object& object, Vec2 offset = {});

class TutorialFollower : public Component {
public:
    void LateUpdate() override;

protected:
    /// Without such a target it stands in the middle of the screen, where it can still be tapped.
    void Follow(const std::string& id, float angle = 0, Vec2 screenOffset = {});

private:
    Ref<Object> _target;
    Vec2 _screenOffset{};
};

/// Takes the player's tap, once, and does with it what the step says. Its glove hangs to one side of the fingertip;
/// where that side would run off the screen, as at a back button in the corner that a right-to-left language puts it
/// in, the glove is mirrored to the other side, and above the fingertip where below it would leave the screen.
class TutorialHandV2 : public TutorialFollower {
public:
    Signal<> onClick;

    void Setup(const TutorialHandData& data);

    void Describe(Fields& fields) override;
    void OnCreated() override;
    void LateUpdate() override;

private:
    void OnClick();
    /// Mirrors the hand so that its glove, wherever its gesture takes it, keeps within the screen.
    void KeepGloveInView();

    Ref<Button> listenerRect;
    Ref<Box> _glove;
    /// How far the glove's gesture carries it from where it rests, in screen units.
    float travel = 20;
    TutorialClickData _click;
    bool clicked = false;
    /// Where the glove may be, in the hand's own space, unmirrored.
    Rect _reach;
};

class TutorialArrow : public TutorialFollower {
public:
    void Setup(const TutorialArrowData& data) { Follow(data.ObjectID, data.Angle, data.Offset); }
};

class TutorialFrame : public TutorialFollower {
public:
    void Setup(const TutorialFrameData& data);
};

/// Darkens the screen but for a hole, which closes in on the target.
class TutorialHole : public Component {
public:
    void Setup(const TutorialHoleData& data);

    void Describe(Fields& fields) override;
    void LateUpdate() override;

private:
    Ref<Hole> _hole;
    float animationStartMultiplier = 1.5f;
    /// In screen heights a second.
    float animationSpeed = 5;

    Ref<Object> _target;
    Vec2 positionOffset{};
    Vec2 _size{};
    Vec2 _currentSize{};
};

namespace TutorialCamera {
/// Glides the board's camera to the target.
void Setup(const TutorialCameraData& data);
}  // namespace TutorialCamera

}  // namespace redoubt
