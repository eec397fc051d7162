// Motions that a template gives an object by naming them. They run in game time and need no code.

#include "app/pools/pool_manager.h"
#include "engine/animation/animator.h"
#include "engine/animation/tween.h"
#include "engine/scene/time.h"
#include "engine/ui/image.h"

namespace redoubt {
namespace {

void Turn(Object& object, float degrees) {
    object.SetLocalRotation(std::fmod(object.LocalRotation() + degrees, 360.0f));
}

/// Dims and brightens.
class ShineAnimation : public Component {
    void OnStart() override { Tween::Fade(this, 40.0f / 255, 1).With(Ease::OutCubic).PingPong(); }
};

/// Sweeps the pattern of its tiled image across, like a glint.
class ShineAnimation2 : public Component {
    void Describe(Fields& fields) override { FIELDS(_image); }

    void OnStart() override {
        const auto slide = [this](float offset) { _image->SetScroll({offset, 0.3f}); };
        Tween::Value(this, 1, -2, 3, slide).With(Ease::OutCubic).Loop();
    }

    Ref<Image> _image;
};

/// Bobs above its place on the board.
class HoverAnimation : public Component {
    void OnStart() override { Tween::MoveY(this, Position().y + 0.3f, 2).With(Ease::InOutSine).PingPong(); }
};

/// Breathes.
class ScaleAnimation : public Component {
    void OnStart() override { Tween::Scale(this, 0.85f, 2).With(Ease::InOutSine).PingPong(); }
};

/// Turns in steps, as a spinner with twelve spokes does.
class Rotator : public Component {
    static constexpr float kSecondsPerStep = 0.05f;
    static constexpr float kDegreesPerStep = -30;

    void FrameUpdate() override {
        _timer += Time::Delta();
        if (_timer <= kSecondsPerStep) return;
        _timer = 0;
        Turn(Host(), kDegreesPerStep);
    }

    float _timer = 0;
};

/// Turns once in two seconds.
class RotatorBorder : public Component {
    void FrameUpdate() override { Turn(Host(), 180 * Time::Delta()); }
};

/// Turns by `rotationSpeed` degrees a second.
class TomatoRotator : public Component {
    void Describe(Fields& fields) override { FIELDS(_rotationSpeed); }
    void FrameUpdate() override { Turn(Host(), _rotationSpeed * Time::Delta()); }

    float _rotationSpeed = 360;
};

/// Plays the clip "Play" whenever it appears, and goes at that clip's event "onEnd".
class WrenchAnimActivator : public Component {
    void Describe(Fields& fields) override { FIELDS(_anim); }

    void OnActivated() override {
        _anim->OnEvent("onEnd").Connect(Activation(), [this] { SetActive(false); });
        _anim->Trigger("Play");
    }

    Ref<Animator> _anim;
};

/// Sends an effect back to the scene's pool after `someTime` seconds.
class DisabelAfterSomeTime : public Component {
    void Describe(Fields& fields) override { FIELDS(_someTime); }

    void OnActivated() override {
        After(Activation(), _someTime, [this] { PoolManager::Push(Host()); });
    }

    float _someTime = 1.5f;
};

REGISTER_COMPONENT(ShineAnimation);
REGISTER_COMPONENT(ShineAnimation2);
REGISTER_COMPONENT(HoverAnimation);
REGISTER_COMPONENT(ScaleAnimation);
REGISTER_COMPONENT(Rotator);
REGISTER_COMPONENT(RotatorBorder);
REGISTER_COMPONENT(TomatoRotator);
REGISTER_COMPONENT(WrenchAnimActivator);
REGISTER_COMPONENT(DisabelAfterSomeTime);

}  // namespace
}  // namespace redoubt
