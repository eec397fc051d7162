/*
 * Runs the wave announcement as a timed sequence over two captions. Show stores the number, writes
 * the captions, fixes the sideways shift for the language and then starts the animation, which
 * resets both captions before one Fly task for each carries it in and out. A language change in
 * between rewrites the captions and moves them by the difference in shift alone.
 */
#include "level/hud/wave_banner.h"

#include <utility>

#include "engine/animation/tween.h"
#include "engine/audio/audio_manager.h"
#include "engine/render/camera.h"
#include "engine/render/particles.h"
#include "engine/scene/random.h"
#include "engine/text/label.h"

namespace redoubt {

REGISTER_COMPONENT(WaveBanner);

namespace {

constexpr float kStartX = 500;
constexpr float kRunUpX = 450;
constexpr float kLeftRestX = -50;
constexpr float kRightRestX = 120;
/// With the short number on the left and the long word on the right, the pair would stand off centre.
constexpr float kRightToLeftShift = -150;
constexpr float kDriftY = 10;
constexpr float kStepSeconds = 0.3f;
constexpr float kClashSeconds = 0.45f;
constexpr float kHoldSeconds = 1.5f;
constexpr float kRippleSeconds = 1.8f;
constexpr int kRoars = 5;

}  // namespace

void WaveBanner::Describe(Fields& fields) {
    FIELDS(leftCaption, rightCaptionNumber, _clash, _advancedColor, _defaultColorNoAlpha);
}

void WaveBanner::OnActivated() {
    Translations::LanguageChanged().Connect(Activation(), [this] { FollowLanguage(); });
}

void WaveBanner::Show(int number) {
    // Index 0 is announced as wave 1, which leaves 0 free to mean that there is nothing to show
    // yet.
    _number = number + 1;
    ShowCaptions();
    // Set before PlayAnimation, which adds it to both resting places.
    RTLAnimationPosAdjuster = ShiftForLanguage();
    PlayAnimation();
}

float WaveBanner::ShiftForLanguage() {
    return Translations::Current().rightToLeft ? kRightToLeftShift : 0;
}

void WaveBanner::FollowLanguage() {
    ShowCaptions();
    // The exchange stores the new shift and yields the old one. Going from left-to-right to
    // right-to-left gives -150 - 0 = -150, going back gives 0 - -150 = 150, and a language of the
    // same direction gives 0.
    const float shift = ShiftForLanguage() - std::exchange(RTLAnimationPosAdjuster, ShiftForLanguage());
    for (const Ref<Label>& caption : {leftCaption, rightCaptionNumber})
        caption->Host().SetLocalPosition(caption->Host().LocalPosition() + Vec2(shift, 0));
}

void WaveBanner::ShowCaptions() {
    if (_number == 0) return;
    const bool rightToLeft = Translations::Current().rightToLeft;
    (rightToLeft ? rightCaptionNumber : leftCaption)->SetKey("GAME_WAVE");
    (rightToLeft ? leftCaption : rightCaptionNumber)->SetNumber(_number);
}

void WaveBanner::ResetCaptions() {
    // The last run may still be going; its tasks and tweens must end first, or they would go on
    // moving the captions after the reset.
    Tasks::CancelAll(this);
    for (const auto& [caption, x] : {std::pair{leftCaption, -kStartX}, {rightCaptionNumber, kStartX}}) {
        Tween::CancelAll(caption);
        caption->Host().SetLocalScale(0);
        caption->Host().SetLocalPosition({x, 0});
        caption->SetColor(_defaultColorNoAlpha);
    }
}

void WaveBanner::PlayAnimation() {
    if (const Ref<Camera> camera = Camera::Main()) camera->Wave(kRippleSeconds);
    AudioManager::Play(Format("Creatures {0}", Random::Looks().Range(1, kRoars + 1)));
    ResetCaptions();
    Fly(leftCaption, -1, RTLAnimationPosAdjuster + kLeftRestX);
    Fly(rightCaptionNumber, 1, RTLAnimationPosAdjuster + kRightRestX);
    // The captions start towards each other at 0.3 s and come to rest at 0.6 s, so 0.45 s falls in
    // the middle of that move.
    After(this, kClashSeconds, [this] { _clash->Play(); });
}

// Only the moves are awaited; fades, scaling and tints run beside them. The left caption goes from
// -500 to -450, then to -50, or to -200 with the right-to-left shift. The steps take 0.3 + 0.3 +
// 1.5 + 0.3 = 2.4 s.
Task WaveBanner::Fly(Ref<Label> caption, float side, float restX) {
    constexpr Ease kQuad = Ease::InOutQuad;
    Tween::Fade(caption, 1, kStepSeconds).With(kQuad);
    Tween::Scale(caption, 1, kStepSeconds).With(kQuad);
    co_await Tween::MoveLocalX(caption, side * kRunUpX, kStepSeconds).With(kQuad);

    Tween::Tint(caption, _advancedColor, kStepSeconds).With(kQuad);
    co_await Tween::MoveLocalX(caption, restX, kStepSeconds).With(Ease::OutBounce);
    co_await Tween::MoveLocalY(caption, -side * kDriftY, kHoldSeconds).With(kQuad);

    Tween::Tint(caption, _defaultColorNoAlpha, kStepSeconds).With(kQuad);
    Tween::MoveLocalY(caption, side * kDriftY, kStepSeconds).With(kQuad);
}

}  // namespace redoubt
