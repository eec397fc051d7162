/*
 * Turns a shortfall into up to three packs of a currency, shown as cards, with a way on to the
 * full store. Setup settles the currency first, since both the cards and the section that OpenShop
 * asks for depend on it. The callback waits in _onClose until OnCloseStarted runs it or OpenShop
 * hands it to the store, whichever comes first.
 */
#include "store/screens/mini_shop_dialog.h"

#include <algorithm>
#include <utility>

#include "app/game/game_manager.h"
#include "app/screens/ui_manager.h"
#include "engine/text/label.h"
#include "engine/ui/button.h"
#include "liveops/tutorials/tutorial_manager_v2.h"
#include "state/economy/inflation_manager.h"
#include "store/catalogue/first_purchase_manager.h"
#include "store/catalogue/iap_manager.h"
#include "store/core/store_manager.h"
#include "store/widgets/iap_item_ui.h"

namespace redoubt {

REGISTER_COMPONENT(MiniShopDialog);

namespace {

/// Callers ask for event cash in every mode, but some modes spend from another purse.
IAPCurrencyItemType SpendableKind(IAPCurrencyItemType asked) {
    if (asked != IAPCurrencyItemType::EventCash || GameManager::CurrentModeInfo().purse == Purse::Event) return asked;
    // Tested before the endless mode, so that plain cash wins there too whenever inflation is not
    // at its default.
    if (!InflationManager::IsDefault()) return IAPCurrencyItemType::Cash;
    return GameManager::CurrentContentMode() == ContentMode::Endless ? IAPCurrencyItemType::EndlessCash : asked;
}

}  // namespace

// The pointers lead into `packs`, which must outlive them.
std::vector<const IAPCurrencyItemData*> PacksForShortfall(const std::vector<IAPCurrencyItemData>& packs,
                                                          int shortfall) {
    if (packs.empty()) return {};
    const IAPCurrencyItemData* largest = &*std::ranges::max_element(packs, {}, &IAPCurrencyItemData::Count);
    const auto smallestFrom = [&](int least) {
        // Starting from the largest makes it the answer when no pack reaches `least`.
        const IAPCurrencyItemData* best = largest;
        for (const IAPCurrencyItemData& pack : packs) {
            if (pack.Count >= least && pack.Count < best->Count) best = &pack;
        }
        return best;
    };
    const IAPCurrencyItemData* first = smallestFrom(shortfall);
    // With packs of 100, 500, 1000 and 5000, a shortfall of 300 picks 500, 1000 and 5000, and one
    // of 9000 picks 5000 three times.
    std::vector picks{first, smallestFrom(first->Count + 1), largest};
    // Counts never fall along the picks, so repeats stand side by side and unique leaves one of
    // each.
    picks.erase(std::unique(picks.begin(), picks.end()), picks.end());
    return picks;
}

void MiniShopDialog::Describe(Fields& fields) {
    FIELDS(_titleText, _itemTemplate, _itemsParent, _openShop, _closeButton);
}

void MiniShopDialog::OnCreated() {
    _closeButton->Clicked.Connect(this, [this] { Close(); });
    _openShop->Clicked.Connect(this, &MiniShopDialog::OpenShop);
}

void MiniShopDialog::Setup(IAPCurrencyItemType type, int value, std::function<void()> onClose) {
    // An empty callback leaves an earlier one waiting.
    if (onClose) _onClose = std::move(onClose);
    currencyType = SpendableKind(type);
    StoreManager::Init();
    FirstPurchaseManager::Init(0);
    _titleText->SetKey(type == IAPCurrencyItemType::Token ? "NOT_ENOUGH_TOKEN_MINISHOP" : "NOT_ENOUGH_MONEY_MINISHOP");

    constexpr int kPacksThatClose = 2;
    _itemsParent->DestroyChildren();
    int shown = 0;
    for (const IAPCurrencyItemData* pack : PacksForShortfall(IAPManager::CurrencyItems(currencyType), value)) {
        std::function<void()> onClick;
        // Only the first two cards get a callback that closes the dialog; a third gets an empty
        // one.
        if (shown++ < kPacksThatClose) onClick = [this] { Close(); };
        _itemTemplate.Create(_itemsParent)->Init(*pack, onClick);
    }
    TutorialManagerV2::Notify(TutorialEvent::OpenMiniShop);
}

void MiniShopDialog::OnCloseStarted() {
    // Emptied before the call, so a second close finds nothing to run.
    if (const auto onClose = std::exchange(_onClose, {})) onClose();
}

void MiniShopDialog::OpenShop() {
    const char* section = "cash";
    if (currencyType == IAPCurrencyItemType::Token) section = "tokens";
    if (currencyType == IAPCurrencyItemType::EventCash) section = "event_cash";
    if (currencyType == IAPCurrencyItemType::EndlessCash) section = "endless_cash";
    UIManager::OpenStoreScreen(section, std::exchange(_onClose, {}));
}

}  // namespace redoubt
