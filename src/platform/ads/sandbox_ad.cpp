/*
 * Counts a test advertisement down from `_seconds` and reports how it ended. Play resets the time
 * and FrameUpdate lowers it, both redrawing through ShowTimeLeft. The close, done and fail buttons
 * lead to End, while a press on the poster only emits Clicked and lets the countdown run on.
 */
#include "platform/ads/sandbox_ad.h"

#include <algorithm>
#include <cmath>

#include "engine/scene/time.h"
#include "engine/text/label.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "platform/ads/ad_network.h"

namespace redoubt {

REGISTER_COMPONENT(SandboxAd);

void SandboxAd::Describe(Fields& fields) {
    FIELDS(_seconds, _poster, _close, _fail, _done, _countdown, _progress);
}

void SandboxAd::OnCreated() {
    _poster->Clicked.Connect(this, [this] { Clicked.Emit(); });
    _close->Clicked.Connect(this, &SandboxAd::Close);
    _done->Clicked.Connect(this, &SandboxAd::Close);
    _fail->Clicked.Connect(this, [this] { End(Outcome::Failed); });
}

void SandboxAd::Play(AdFormat format) {
    Host().KeepAcrossScenes();
    _showing = this;
    _isRewarded = format == AdFormat::Rewarded;
    _secondsLeft = _seconds;
    ShowTimeLeft();
}

void SandboxAd::FrameUpdate() {
    _secondsLeft = std::max(0.0f, _secondsLeft - Time::RealDelta());
    ShowTimeLeft();
}

void SandboxAd::ShowTimeLeft() {
    const bool isOver = _secondsLeft <= 0;
    // With 5 seconds in all and 1.5 left, the bar is filled to 0.7 and the label, which rounds up,
    // gets 2. It is therefore never given 0 before the end.
    _progress->SetFill(1 - _secondsLeft / _seconds);
    _done->SetActive(isOver);
    _fail->SetActive(!isOver);
    if (isOver) return _countdown->SetKey(_isRewarded ? "AD_REWARD_EARNED" : "AD_OVER");
    _countdown->SetKey(_isRewarded ? "AD_REWARD_IN" : "AD_ENDS_IN", static_cast<int>(std::ceil(_secondsLeft)));
}

void SandboxAd::End(Outcome outcome) {
    if (!IsRunning()) return;
    Host().Destroy();
    Ended.Emit(outcome);
}

}  // namespace redoubt
