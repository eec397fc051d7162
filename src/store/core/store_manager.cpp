/*
 * Takes a purchase for money from a product id to its grant through the Purchasing layer. Init
 * gives that layer the price list and CompletePurchase as its callback; Purchase then checks the
 * id, begins the payment and opens the sandbox sheet, whose buttons report the outcome. For a
 * bought product the callback records, grants, announces and reports, in that order. Products and
 * prices come from Purchasing and items from the IAPManager catalogue, so ids as sold are stripped
 * before an item is looked up.
 */
#include "store/core/store_manager.h"

#include <algorithm>

#include "app/analytics/analytics.h"
#include "app/analytics/log_manager.h"
#include "app/backend/backend_services_manager.h"
#include "app/events/event_manager.h"
#include "app/remote_config/game_remote_config.h"
#include "app/remote_config/remote_config_utils.h"
#include "app/resources/common_resource_manager.h"
#include "app/screens/ui_manager.h"
#include "app/toasts/toast_manager.h"
#include "base/format.h"
#include "base/log.h"
#include "engine/text/shaped_text.h"
#include "platform/purchases/purchasing.h"
#include "platform/settings.h"
#include "state/game_state_manager.h"
#include "store/catalogue/iap_manager.h"
#include "store/core/sandbox_checkout.h"
#include "store/offers/timed_offer_packs_manager.h"

namespace redoubt {

namespace {

// Items priced at 0 cents are not listed. A discountable item gets 99 more listings, one for each
// whole percent, with the percent in two digits after "_d". Integer division drops the fraction of
// a cent: 499 cents at 15 percent is 499 * 85 / 100 = 424.
std::vector<Purchasing::Listing> Listings() {
    std::vector<Purchasing::Listing> listings;
    for (const IAPItemData* item : IAPManager::Config().Products()) {
        if (item->Cents == 0) continue;
        listings.push_back({item->Id, item->Cents});
        if (!item->CanBeDiscounted()) continue;
        for (int percent = 1; percent < 100; ++percent) {
            listings.push_back({Format("{0}_d{1:00}", item->Id, percent), item->Cents * (100 - percent) / 100});
        }
    }
    return listings;
}

// Purchases reach the analytics only under the Google Play and App Store settings. The test for a
// first purchase expects the count to include this one, so CompletePurchase raises it beforehand.
void ReportPurchase(const Product& product) {
    const CustomAppStore store = Settings::AppStore();
    if (store != CustomAppStore::GooglePlay && store != CustomAppStore::AppleAppStore) return;
    LogManager::SetPurchaseCountUserProperty();
    LogManager::Purchase(product.id);
    LogManager::PurchaseDetails({product.id, product.localizedPrice, product.isoCurrencyCode});
    if (GameStateManager::State->PurchaseCount == 1) LogManager::FirstPurchase();
}

void ConsumeProduct(const Product& product) {
    // A purchase is begun only for a product of the catalogue, but the store may report one that this version of the
    // game no longer sells.
    if (const IAPItemData* item = StoreManager::ItemOf(product.id)) item->OnPurchase->Purchase(*item);
}

// A failure shows a toast, while a cancellation ends without a message. The count and the unsent
// id are saved before the product is granted, so the record of the payment does not depend on the
// steps after it.
void CompletePurchase(const Product& product, PurchaseOutcome outcome) {
    if (outcome == PurchaseOutcome::Failed) ToastManager::ShowLocalizedToast("STORE_PURCHASE_FAILED");
    if (outcome != PurchaseOutcome::Bought) return;

    GameStateManager::IncreasePurchaseCount();
    GameStateManager::State->UnsentPurchases.push_back(product.id);
    GameStateManager::Save();
    ConsumeProduct(product);
    EventManager::Fire(EventKeys::ON_PRODUCT_PURCHASED, product.id);
    ReportPurchase(product);
}

}  // namespace

void StoreManager::Init() {
    TimedOfferPacksManager::Init();
    if (IsInited()) return;
    Purchasing::Init(Listings(), CompletePurchase);
    EventManager::Fire(EventKeys::ON_STORE_INITIALIZED);
}

bool StoreManager::IsInited() {
    return Purchasing::IsReady();
}

void StoreManager::Purchase(const std::string& pId) {
    if (!IsInited()) {
        Log::Warning("_controller is null");
        return ToastManager::ShowLocalizedToast("STORE_CONNECTION_ERROR");
    }
    const Product* product = GetProductFromId(pId);
    // Resolved before the payment begins, so that an id without a catalogue item is turned away
    // while nothing has been paid.
    const IAPItemData* item = product != nullptr ? ItemOf(product->id) : nullptr;
    if (item == nullptr) return ToastManager::ShowLocalizedToast("STORE_CONNECTION_ERROR");

    BackendServicesManager::LogToCrashReports("Purchase " + pId);
    // If the purchase does not begin, no sheet is opened.
    if (!Purchasing::Begin(*product)) return;
    UIManager::Open<SandboxCheckout>(ScreenIds::UISandboxCheckout, ScreenLocationTypes::Loading)
        ->Show(item->Icon, GetPriceString(*product));
}

const Product* StoreManager::GetProductFromId(const std::string& id) {
    return Purchasing::Find(id);
}

std::vector<Product> StoreManager::GetAllProducts() {
    return IsInited() ? Purchasing::Products() : std::vector<Product>{};
}

const IAPItemData* StoreManager::ItemOf(const std::string& productId) {
    using namespace RemoteConfigUtils;
    // The branch comes off first and the discount second, which leads a discounted listing back to
    // the item it was made from.
    return IAPManager::GetConfigDataFromId(RemoveDiscount(RemoveBranch(productId)));
}

std::string StoreManager::GetPriceString(const Product& product) {
    std::string text = product.localizedPriceString;
    const std::string locale = GameStateManager::GetLocaleCode();
    if (locale == "ar") std::erase_if(text, [](char letter) { return letter == ',' || letter == '.'; });
    // Whole, so that a sentence in Persian keeps the currency sign where the price has it.
    text = LeftToRightIsolated(text);
    // Added after the isolation, so the unit stands outside it and follows the direction of the
    // surrounding text.
    if (product.isoCurrencyCode == "IRT") text += locale == "fa" ? " تومان" : " TMN";
    return text;
}

std::string StoreManager::PriceText(const IAPItemData& item) {
    const Product* product = GetProductFromId(item.ID());
    return product != nullptr ? GetPriceString(*product) : "";
}

PopularType StoreManager::GetPopularType(const std::string& id) {
    // Read once, on the first call; configuration that arrives later does not change it during the
    // run. If an id is listed twice, the first entry counts.
    static const PopularProductConfigs data = GameRemoteConfig::GetConfigPopularProduct();
    const auto found = std::ranges::find(data.popularProducts, id, &PopularProduct::id);
    return found != data.popularProducts.end() ? found->type : PopularType::None;
}

Picture StoreManager::GetPopularIcon(PopularType type) {
    switch (type) {
        case PopularType::Popular: return CommonResourceManager::GetData("PopularIcon");
        case PopularType::BestOffer: return CommonResourceManager::GetData("BestOfferIcon");
        case PopularType::Hot: return CommonResourceManager::GetData("HotIcon");
        default: return {};
    }
}

}  // namespace redoubt
