/*
 * Switches a rotor between idling and swinging by two flags: the tick sets `_isHolding`, and
 * FrameUpdate compares it with `_showsHolding` and starts an animation only when they differ. Both
 * animations pass through StopMoving first, so that no two tweens fight over the head or a lamp.
 * Setting a stage returns to idling, and the next frame resumes the swing if enemies are still
 * held.
 */
#include "combat/turrets/time_warp_look.h"

#include "engine/animation/tween.h"
#include "engine/audio/audio_manager.h"
#include "engine/render/particles.h"
#include "engine/render/sprite.h"

namespace redoubt {
namespace {

constexpr float kChangeSeconds = 0.3f;
constexpr float kTurn = 360;

}  // namespace

REGISTER_COMPONENT(TimeWarpLook);

void HeaderManager::Describe(Fields& fields) {
    FIELDS(allHeaders, wrapingColors);
}

void TimeWarpLook::SetStage(HeaderManager headers, Color color) {
    // Has to run while `myHeaders` still holds the old lamps, or their tweens would go on.
    KillAnimationEffect();
    if (!dontSetTimeWrapingComplexity) myHeaders = std::move(headers);
    myParticleSystem->SetColor(color);
    myNoEnemyParticleSystem->SetColor(color);
}

void TimeWarpLook::Refresh(float radius) {
    myParticleSystem->Style().size = baseStartSizeMain * radius;
    myNoEnemyParticleSystem->Style().size = baseStartSizeNoEnemy * radius;
}

void TimeWarpLook::Describe(Fields& fields) {
    FIELDS(myHead, myParticleSystem, myNoEnemyParticleSystem, baseStartSizeMain, baseStartSizeNoEnemy,
           dontSetTimeWrapingComplexity);
}

void TimeWarpLook::OnActivated() {
    _isHolding = false;
    KillAnimationEffect();
}

void TimeWarpLook::FrameUpdate() {
    if (_isHolding && !_showsHolding) PlayAnimationEffect();
    if (!_isHolding && _showsHolding) KillAnimationEffect();
}

void TimeWarpLook::PlayAnimationEffect() {
    StopMoving();
    _showsHolding = true;
    myParticleSystem->Play();
    AudioManager::Play("time-warp-shot");

    for (size_t i = 0; i < myHeaders.allHeaders.size(); ++i) {
        const Ref<Sprite>& lamp = myHeaders.allHeaders[i];
        // Each lamp needs a colour of its own, as `at` throws if there are fewer.
        const Color color = myHeaders.wrapingColors.at(i);
        lamp->SetColor(Mix(color, Colors::kWhite, 0.5f));
        Tween::Tint(lamp, color, kChangeSeconds).PingPong();
        Tween::Scale(lamp, 1.5f, kChangeSeconds).With(Ease::InOutCirc).PingPong();
    }

    if (!dontSetTimeWrapingComplexity) Tween::Scale(myHead, 0.85f, kChangeSeconds).With(Ease::OutBounce);
    // The nearest whole turn, so the head rights itself by the shorter way: 200 goes on to 360,
    // and 100 back to 0.
    const float upright = std::nearbyint(myHead->LocalRotation() / kTurn) * kTurn;
    Tween::Rotate(myHead, upright, kChangeSeconds).Then(this, [this, upright] {
        Tween::Rotate(myHead, upright + kTurn, 1).With(Ease::InOutCirc).PingPong();
    });
}

void TimeWarpLook::KillAnimationEffect() {
    StopMoving();
    _showsHolding = false;
    myParticleSystem->Stop();

    if (!dontSetTimeWrapingComplexity) Tween::Scale(myHead, 0.7f, kChangeSeconds).With(Ease::InOutQuad);
    Tween::Rotate(myHead, myHead->LocalRotation() + kTurn, 1.5f).Loop();
}

void TimeWarpLook::StopMoving() {
    Tween::CancelAll(myHead);
    // Keeps the angle from growing with each restart while the picture stays the same: 500 becomes
    // 140.
    myHead->SetLocalRotation(std::fmod(myHead->LocalRotation(), kTurn));
    for (const Ref<Sprite>& lamp : myHeaders.allHeaders) {
        Tween::CancelAll(lamp);
        lamp->Host().SetLocalScale(1);
        lamp->SetColor(Colors::kWhite);
    }
}

}  // namespace redoubt
