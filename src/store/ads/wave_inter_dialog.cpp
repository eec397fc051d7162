/*
 * Holds the match still while a countdown runs, then asks for an interstitial, gives the match its
 * speed back and removes itself. The button takes the same path as the end of the countdown. Show
 * must be called after creation, as nothing counts until then.
 */
#include "store/ads/wave_inter_dialog.h"

#include "app/events/event_keys.h"
#include "app/events/event_manager.h"
#include "base/strings.h"
#include "engine/scene/time.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "level/clock/tickmanager.h"
#include "store/ads/ad_manager.h"

namespace redoubt {

REGISTER_COMPONENT(WaveInterDialog);

void WaveInterDialog::Describe(Fields& fields) {
    FIELDS(_show, _timerImg);
}

void WaveInterDialog::OnCreated() {
    _show->Clicked.Connect(this, &WaveInterDialog::OnShowBtnClocked);
    EventManager::Subscribe(EventKeys::ON_PRODUCT_PURCHASED, this, &WaveInterDialog::OnProductPurchased);
}

void WaveInterDialog::Show(float seconds, int playbackSpeed) {
    _timer = _maxTime = seconds;
    _isCounting = true;
    cachedPlaybackSpeed = playbackSpeed;
    Tickmanager::SetPlaybackSpeed(0);
    // The HUD sets the base speed again when the player pauses and resumes; this keeps the match still all the same.
    Tickmanager::SetAdditionalPlaybackSpeed("wave_inter_dialog", 0, this);
}

void WaveInterDialog::FrameUpdate() {
    if (!_isCounting) return;
    // Real time is used because the dialog itself has set the playback speed to 0.
    _timer -= Time::RealDelta();
    // Leaving here also keeps a countdown of 0 seconds from reaching the division below.
    if (_timer <= 0) return OnShowBtnClocked();
    // The picture empties as time passes: with 2 of 3 seconds left it is two thirds full.
    _timerImg->SetFill(_timer / _maxTime);
}

void WaveInterDialog::OnShowBtnClocked() {
    AdManager::ShowInterstitial();
    Tickmanager::SetPlaybackSpeed(cachedPlaybackSpeed);
    Host().Destroy();
}

void WaveInterDialog::OnProductPurchased(const std::string& id) {
    // Only the counting stops; the match stays held until the button is pressed.
    if (Contains(id, "no_ad")) _isCounting = false;
}

}  // namespace redoubt
