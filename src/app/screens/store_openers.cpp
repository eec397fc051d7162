#include "app/analytics/log_keys.h"
#include "app/analytics/log_manager.h"
#include "app/backend/backend_services_manager.h"
#include "app/remote_config/game_remote_config.h"
#include "app/screens/ui_manager.h"
#include "store/catalogue/iap_currency_item_type.h"
#include "store/catalogue/iap_manager.h"
#include "store/core/store_manager.h"
#include "store/screens/mini_shop_dialog.h"
#include "store/screens/open_shop_dialog.h"
#include "store/screens/purchase_successful_dialog.h"
#include "store/screens/store_handler.h"
#include "store/screens/store_screen.h"

namespace redoubt {

namespace {

void OpenShopPrompt(const Wording& message, UIManager::Action onClose) {
    if (const auto dialog = UIManager::Open<OpenShopDialog>(ScreenIds::UIShopDialogPopUp)) {
        dialog->Setup(message, std::move(onClose));
    }
}

const char* ShortfallTextKey(IAPCurrencyItemType type) {
    const bool isTokens = type == IAPCurrencyItemType::Token || type == IAPCurrencyItemType::AdvReward;
    return isTokens ? "NOT_ENOUGH_TOKEN" : "NOT_ENOUGH_MONEY";
}

}  // namespace

void UIManager::OpenStoreScreen(const std::string& id, Action onClose) {
    BackendServicesManager::LogToCrashReports("Open Store Panel");
    LogManager::EnteringPage(LogKeys::SHOP);
    // An offer in the store may send the player on to the store, through its shortfall dialog. The store then comes
    // back by closing what lies over it: opened a second time it would stand twice on the stack, and leaving it would
    // strand that dialog over the menu.
    const auto bringUp = [](ScreenIds store) {
        const Ref<UIScreen> open = FindOpen(store);
        if (!open) return OpenPanel(store, ScreenLocationTypes::PopUp).Value();
        while (_openPanelsStack.back() != open) _openPanelsStack.back()->Close();
        return open;
    };
    if (!GameRemoteConfig::IsStoreBranchNew()) {
        LogManager::Log(LogKeys::RCT_OPEN_OLD_STORE);
        // Keeps `onClose` too: a match paused for a shortfall stays paused until it runs.
        if (const auto store = bringUp(ScreenIds::UIStoreV1).As<StoreHandler>()) store->Init(std::move(onClose));
        return;
    }

    LogManager::Log(LogKeys::RCT_OPEN_NEW_STORE);
    const auto store = bringUp(ScreenIds::UIStoreV2).As<StoreScreen>();
    if (!store) return;
    store->Init(std::move(onClose));
    id.empty() ? store->ResetScrollView() : store->JumpToCategory(id);
}

void UIManager::RefreshStoreCategories() {
    if (const auto store = GetOpenUI<StoreScreen>(ScreenIds::UIStoreV2)) store->RefreshCategories();
}

void UIManager::OpenPurchaseSuccessfulDialog(const IAPItemData& data, ScreenLocationTypes layer) {
    // Without `Init`, which would drop the close action that a paused match may be waiting for.
    if (const auto store = GetOpenUI<StoreScreen>(ScreenIds::UIStoreV2)) {
        store->RefreshCategories();
        store->Refresh();
    }
    if (GameRemoteConfig::IsStoreBranchNew()) {
        const auto dialog = Open<PurchaseSuccessfulDialog>(ScreenIds::UIPurchaseSuccessfulDialogPopUp, layer);
        if (dialog) dialog->Setup(data);
    } else {
        const auto dialog =
            Open<PurchaseSuccessfulDialog_Legacy>(ScreenIds::UIPurchaseSuccessfulDialogLegacyPopUp, layer);
        if (dialog) dialog->Setup(data);
    }
}

void UIManager::OpenMiniShop(IAPCurrencyItemType type, int value, Action onClose) {
    if (!GameRemoteConfig::IsStoreBranchNew()) {
        OpenShopPrompt(Wording::Of(ShortfallTextKey(type)), std::move(onClose));
    } else if (const auto shop = Open<MiniShopDialog>(ScreenIds::UIMiniShopDialogPopUp)) {
        shop->Setup(type, value, std::move(onClose));
    }
}

void UIManager::OpenShopDialog(const Wording& message) {
    OpenShopPrompt(message, {});
}

void UIManager::ShowOfferPack(const IAPOfferPackItemData& data) {
    if (StoreManager::GetProductFromId(data.ID())) Open(ScreenIds::UIPackPopUp);
}

}  // namespace redoubt
