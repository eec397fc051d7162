#include "store/catalogue/iap_manager.h"

#include "platform/desktop/device.h"
#include "state/game_state_manager.h"

namespace redoubt {
namespace {

const IAPConfig& Catalogue() {
    return *Asset<IAPConfig>::Load("config/IAPConfig");
}

}  // namespace

REGISTER_ASSET(IAPConfig);

void IAPAdvChestData::Describe(Fields& fields) {
    FIELDS(IsActive, videoCount, hoursToRecover, rewards);
}

void IAPOfferPackItemData::Describe(Fields& fields) {
    FIELDS(Type, OneTimePurchase);
}

const IAPOfferPackItemData* IAPOfferpackConfig::GetDataFromType(OfferPackType type) const {
    const auto found = std::ranges::find(Data, type, &IAPOfferPackItemData::Type);
    return found != Data.end() ? &*found : nullptr;
}

void IAPOfferpackConfig::Describe(Fields& fields) {
    FIELDS(Data);
}

void IAPConfig::Describe(Fields& fields) {
    FIELDS(AdvChestSetting, MainOfferPacks);
}

const IAPAdvChestData& IAPManager::AdvChestSetting() {
    return Catalogue().AdvChestSetting;
}

const IAPOfferpackConfig& IAPManager::MainOfferPacks() {
    return Catalogue().MainOfferPacks;
}

bool IAPManager::IsPremiumPassPurchased() {
    return GameStateManager::GetTime("premium_pass_1") > Device::UtcNow() ||
           GameStateManager::GetTime("vip_pass") > Device::UtcNow();
}

}  // namespace redoubt
