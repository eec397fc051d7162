/*
 * Shows the plain victory screen when the VIP pass is off and does nothing when it is on. Show
 * hands the work to Celebrate, which calls back into OnPaid and CashForAdvertisement for this
 * screen's own rules.
 */
#include "level/results/victory_banner.h"

#include "app/analytics/log_keys.h"
#include "app/remote_config/game_remote_config.h"
#include "engine/ui/button.h"
#include "level/results/level_finished_info.h"
#include "store/ads/adv_reward_button.h"

namespace redoubt {

REGISTER_COMPONENT(VictoryBanner);

void VictoryBanner::Describe(Fields& fields) {
    CampaignVictoryScreen::Describe(fields);
    FIELDS(_okBtn);
}

void VictoryBanner::OnCreated() {
    _okBtn->Clicked.Connect(this, &VictoryBanner::OK);
}

void VictoryBanner::Show() {
    if (GameRemoteConfig::IsVipPassOn()) return;
    Celebrate(LogKeys::RCT_VICTORY_V1);
    OnVictoryBannerShowed.Emit();
}

// Runs after the shared code has set up the offers, so it can only take them away.
void VictoryBanner::OnPaid(const LevelFinishedInfo& finish) {
    if (finish.FirstTime) return;
    _tokenAdvRewardButton->SetActive(false);
    _cashAdvRewardButton->SetActive(false);
}

// Reckoned from what was really paid: a completion halved to 500 adds 100.
VictoryPay VictoryBanner::CashForAdvertisement() const {
    return {.completion = Fifths(1, _paid.completion), .starBonus = Fifths(1, _paid.starBonus)};
}

void VictoryBanner::OK() {
    Leave();
    ReturnToMenu();
}

}  // namespace redoubt
