/*
 * Sells the end of a cool-down for tokens or for a watched advertisement. Setup stores the price
 * and the callback, and both ways of paying meet in Grant, which runs the callback and closes the
 * dialog. The advertisement way is limited by counts that LevelSceneManager keeps, not by the
 * dialog.
 */
#include "combat/power_ups/recharge_powerup_dialog.h"

#include <algorithm>
#include <functional>
#include <utility>

#include "app/scenes/level_scene_manager.h"
#include "app/screens/ui_manager.h"
#include "base/format.h"
#include "engine/render/picture.h"
#include "engine/text/label.h"
#include "engine/text/translations.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "level/match/opponent.h"
#include "store/ads/ad_manager.h"
#include "store/ads/adv_reward_button.h"
#include "store/ads/rewarded_ads_manager.h"
#include "store/catalogue/price_type.h"
#include "store/core/payment.h"

namespace redoubt {

namespace {

int AdRechargesLeft() {
    const int used = LevelSceneManager::SkipPowerUpCooldownWithAdvCount();
    // With a limit of 3 and 4 used the difference would be -1, and the clamp makes it 0.
    return std::max(LevelSceneManager::MaxSkipPowerUpCooldownWithAdvCount() - used, 0);
}

}  // namespace

REGISTER_COMPONENT(RechargePowerupDialog);

void RechargePowerupDialog::Describe(Fields& fields) {
    FIELDS(_image, _pay, _closeButton, _tokenText, _advCountText, _advRewardButton);
}

void RechargePowerupDialog::OnCreated() {
    _pay->Clicked.Connect(this, &RechargePowerupDialog::Ok);
    _closeButton->Clicked.Connect(this, &RechargePowerupDialog::Close);
}

void RechargePowerupDialog::Setup(const Picture& sprite, int token, std::function<void()> callback) {
    // A match in lockstep is not paused for the dialog.
    if (!Opponent::InLockstep()) PauseMatch("recharge-dialog");
    _token = token;
    _callback = std::move(callback);
    _image->SetPicture(sprite);
    _tokenText->SetText(Format("<sprite=\"Token\" index=0>{0}", token));
    _advRewardButton->SetActive(RewardedAdsManager::IsOn("Powerup"));
    _advRewardButton->Initialize([this](bool isEnd) { OnVideoFinished(isEnd); }, "PowerUp_CoolDown_ad");
    UpdateAdvCountLabel();
}

void RechargePowerupDialog::UpdateAdvCountLabel() {
    const int left = AdRechargesLeft();
    _advCountText->SetText(Format("{0} / {1}", left, LevelSceneManager::MaxSkipPowerUpCooldownWithAdvCount()));
    // The button works only while a recharge is left. With a limit of 3 and 1 used, the label
    // reads 2 / 3 and the button is on.
    left > 0 ? _advRewardButton->Activate() : _advRewardButton->Deactivate();
}

void RechargePowerupDialog::Ok() {
    // A payment that fails leaves the dialog open with its callback kept, so the player can try
    // again.
    if (Payment::TryPay(PriceType::Token, _token, "Recharge")) Grant();
}

void RechargePowerupDialog::OnVideoFinished(bool isEnd) {
    UpdateAdvCountLabel();
    if (!isEnd) return UIManager::ShowBasicDialog(Wording::Of("BALLON_ONCLOSED_AD"));
    if (AdRechargesLeft() > 0) AdManager::PrepareRewarded();
    LevelSceneManager::SkipPowerUpCoolDownWithAdv();
    Grant();
}

void RechargePowerupDialog::Grant() {
    // The callback is taken out before it runs, so a second grant after the same Setup finds it
    // empty and only closes the dialog.
    if (const auto callback = std::exchange(_callback, nullptr)) callback();
    Close();
}

}  // namespace redoubt
