/*
 * Shows a button for each plan of the pass and starts the purchase of the plan whose button is
 * clicked. Setup must run before Refresh, which writes its texts from the stored config. No result
 * of the purchase is awaited here: LateUpdate looks in each frame whether the pass is owned or the
 * store gone, and then destroys the dialog.
 */
#include "store/vip/premium_pass_dialog.h"

#include "app/screens/ui_manager.h"
#include "base/format.h"
#include "engine/text/label.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "store/catalogue/iap_manager.h"
#include "store/core/store_manager.h"

namespace redoubt {

REGISTER_COMPONENT(PremiumPassDialog);

void PremiumPassDialog::Describe(Fields& fields) {
    FIELDS(_icon, _desc, _closeButton, _vipItems);
}

void PremiumPassDialog::Setup(const IAPMultiPlansSubscriptionConfig& config) {
    // Just the address is kept, here and in the click handlers below, so the config and its plans
    // must outlast the dialog.
    _config = &config;
    _icon->SetPicture(config.Icon);
    _closeButton->Clicked.Connect(this, &PremiumPassDialog::Close);
    for (size_t slot = 0; slot < config.Data.size(); ++slot) {
        // There must be at least as many buttons as plans, since at throws on a slot that does not
        // exist.
        _vipItems.at(slot)->Clicked.Connect(this, [plan = &config.Data[slot]] { StoreManager::Purchase(plan->ID()); });
    }
    Refresh();
}

void PremiumPassDialog::Refresh() {
    constexpr int kDaysInMonth = 30;
    _desc->SetText(_config->Desc.GetValue("dialog"));
    for (size_t slot = 0; slot < _config->Data.size(); ++slot) {
        const IAPMultiPlansSubscriptionItemData& plan = _config->Data[slot];
        // A plan of 90 days is shown as 90 / 30 = 3 months, under its length in days and beside
        // its price.
        const std::string text =
            Format("{0}\n{1} / {2} {3}", Format(Translations::Get("VIP_DAYS"), plan.Days),
                   StoreManager::PriceText(plan), plan.Days / kDaysInMonth, Translations::Get("MONTHS"));
        _vipItems.at(slot)->Host().GetInChildren<Label>()->SetText(text);
    }
}

void PremiumPassDialog::LateUpdate() {
    // Either store, the shelf or the older one with tabs, sells the pass through this dialog.
    const bool isStoreOpen =
        UIManager::IsShowingUI(ScreenIds::UIStoreV2) || UIManager::IsShowingUI(ScreenIds::UIStoreV1);
    if (IAPManager::IsPremiumPassPurchased() || !isStoreOpen) Close();
}

}  // namespace redoubt
