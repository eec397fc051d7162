/*
 * Lets the player cut a running delivery short, by tokens or by an advertisement. Setup() must run
 * before either button is used, since it reads the delivery from its key and fixes the token
 * price. Both ways change the delivery through UpgradeManager and then meet in Finish(), which
 * redraws the hangar and closes the dialog. A failed payment or an unfinished advertisement leaves
 * the delivery as it was.
 */
#include "meta/hangar/delivery/open_delivery_dialog.h"

#include "app/analytics/log_keys.h"
#include "app/screens/ui_manager.h"
#include "base/numbers.h"
#include "engine/text/label.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "meta/hangar/screen/hangar_sub_upgrade_btn.h"
#include "meta/hangar/upgrade_manager.h"
#include "store/ads/adv_reward_button.h"
#include "store/core/payment.h"

namespace redoubt {

REGISTER_COMPONENT(OpenDeliveryDialog);

void OpenDeliveryDialog::Describe(Fields& fields) {
    FIELDS(_msg, _token, _cargo, _tokenButton, _closeButton, advButton);
}

void OpenDeliveryDialog::OnCreated() {
    _tokenButton->Clicked.Connect(this, &OpenDeliveryDialog::SpendToken);
    _closeButton->Clicked.Connect(this, &OpenDeliveryDialog::Close);
}

void OpenDeliveryDialog::Setup(int token, const std::string& hash, Ref<HangarSubUpgradeBtn> subUpgrade) {
    // The key must be well formed: value() throws if FromKey() could not read it.
    _delivery = Delivery::FromKey(hash).value();
    _tokenCount = token;
    _token->SetText(Payment::PriceText(PriceType::Token, token));
    _cargo->SetPicture(subUpgrade->Step().info->Image);

    const bool offersAd = !_delivery.WasShortenedByAd();
    _msg->SetKey(offersAd ? "HANGAR_DELIVERY_MSG_1" : "HANGAR_DELIVERY_MSG_2");
    advButton->SetActive(offersAd);
    advButton->Initialize([this](bool isWatched) { OnAdFinished(isWatched); }, LogKeys::DELIVERY_AD);
    advButton->Activate();
}

// The conditions are tested from left to right, so TryPay() is reached only while there is still a
// wait to cut short. The price is the one shown since Setup() and does not fall while the dialog
// stays open.
void OpenDeliveryDialog::SpendToken() {
    // It may have arrived behind the dialog, and then there is nothing to pay for.
    if (_delivery.IsRunning() && !_delivery.IsDue() && !Payment::TryPay(PriceType::Token, _tokenCount, "Delivery"))
        return;
    UpgradeManager::EndDelivery(_delivery.Key());
    Finish();
}

void OpenDeliveryDialog::OnAdFinished(bool isWatched) {
    if (!isWatched) return UIManager::ShowBasicDialog(Wording::Of("BALLON_ONCLOSED_AD"));
    // With 25 minutes left, 12.5 is cut to 12 whole minutes. If the delivery has come due during
    // the advertisement the half may be negative, and the bound below keeps the reduction from
    // lengthening the wait.
    const int halfOfTheWait = TruncateToInt(_delivery.Remaining().TotalMinutes() / 2);
    UpgradeManager::ReduceDeliveryTime(_delivery.Key(), std::max(halfOfTheWait, 0));
    Finish();
}

void OpenDeliveryDialog::Finish() {
    HangarSubUpgradeBtn::RefreshHangar();
    Close();
}

}  // namespace redoubt
