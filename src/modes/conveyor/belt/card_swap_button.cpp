/*
 * Keeps the count of swaps left and the cool-down that follows the last of them. ConveyorUI calls
 * Init with the belt's rules, asks whether the cool-down is running before it lets a card be
 * chosen, and reports a finished swap through CountSwap. The cool-down runs out in FrameUpdate, or
 * ends early through the recharge offer.
 */
#include "modes/conveyor/belt/card_swap_button.h"

#include "app/remote_config/game_remote_config.h"
#include "base/format.h"
#include "combat/power_ups/power_up_status_ui.h"
#include "engine/scene/time.h"
#include "engine/text/label.h"
#include "engine/ui/image.h"
#include "level/clock/tickmanager.h"
#include "modes/conveyor/belt/belt_rules.h"

namespace redoubt {

REGISTER_COMPONENT(CardSwapButton);

void CardSwapButton::Describe(Fields& fields) {
    FIELDS(resetImage, resetImageNormalState, resetImageResetState, resetTimerFIll, resetCountObject, resetCountText);
}

void CardSwapButton::Init(const BeltRules& rules) {
    _swapsInSeries = rules.resets;
    _coolDownSeconds = rules.resetSeconds;
    resetCountObject->SetActive(rules.resets > 0);
    // Zero seconds means a full series and no waiting. It reads _swapsInSeries, so that has to be
    // set first.
    ActivateResetTimer(0);
}

void CardSwapButton::ShowChoosing(bool choosing) {
    resetImage->SetPicture(choosing ? resetImageResetState : resetImageNormalState);
}

void CardSwapButton::CountSwap() {
    // With a series of 3, two swaps lower the count to 1, and the third starts the cool-down and
    // restores 3.
    resetCount > 1 ? SetResetCount(resetCount - 1) : ActivateResetTimer(_coolDownSeconds);
}

void CardSwapButton::OfferRecharge() {
    const int price = GameRemoteConfig::GetTokenRefreshConveyormode();
    PowerUpStatusUI::OpenRechargePowerup(resetImageNormalState, price, [self = Ref<CardSwapButton>(this)] {
        // The button may be gone by the time the offer is accepted.
        if (self) self->ActivateResetTimer(0);
    });
}

void CardSwapButton::ActivateResetTimer(int seconds) {
    resetTimer = static_cast<float>(seconds);
    SetResetCount(_swapsInSeries);
}

void CardSwapButton::SetResetCount(int count) {
    resetCount = count;
    resetCountText->SetText(Format("{0}x", count));
}

void CardSwapButton::FrameUpdate() {
    // Scaled by the playback speed, so the cool-down stands still at 0 and runs twice as fast at
    // 2.
    if (IsResetTimerActive()) resetTimer -= Time::Delta() * static_cast<float>(Tickmanager::PlaybackSpeed());
    // The timer may have just dropped below zero, hence the second test. With 12 of 30 seconds
    // left the fill is 0.4.
    resetTimerFIll->SetFill(IsResetTimerActive() ? resetTimer / static_cast<float>(_coolDownSeconds) : 0);
}

}  // namespace redoubt
