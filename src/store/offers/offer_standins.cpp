#include <algorithm>
#include <ranges>
#include <vector>

#include "base/strings.h"
#include "platform/storage/preferences.h"
#include "state/game_state_manager.h"
#include "store/offers/milestone_offer_manager.h"
#include "store/offers/timed_offer_packs_manager.h"
#include "store/offers/timed_sale_packs_manager.h"

namespace redoubt {

namespace {

bool timedOffersStarted = false;
constexpr std::string_view kPurchasedTimedOffers = "TimedOffers_PurchasedIndexes";

std::vector<std::string> PurchasedTimedOffers() {
    std::vector<std::string> ids;
    for (const auto part : std::views::split(Preferences::GetString(kPurchasedTimedOffers), ',')) {
        if (!part.empty()) ids.emplace_back(part.begin(), part.end());
    }
    return ids;
}

}  // namespace

void TimedOfferPacksManager::Init() {
    timedOffersStarted = true;
}

bool TimedOfferPacksManager::IsInited() {
    return timedOffersStarted;
}

void TimedOfferPacksManager::AddPurchasedItem(const std::string& id) {
    std::vector<std::string> ids = PurchasedTimedOffers();
    ids.push_back(id);
    Preferences::SetString(kPurchasedTimedOffers, Join(ids, ","));
}

bool TimedOfferPacksManager::IsPurchased(const std::string& id) {
    const std::vector<std::string> ids = PurchasedTimedOffers();
    return std::ranges::find(ids, id) != ids.end();
}

bool TimedSalePacksManager::IsActive() {
    return false;
}

std::string TimedSalePacksManager::TimeLeft() {
    return {};
}

void TimedSalePacksManager::RefreshTimes() {}

int MilestoneOfferManager::ItemIndex() {
    return GameStateManager::State->MilestoneOfferItemIndex;
}

void MilestoneOfferManager::IncreaseItemIndex() {
    ++GameStateManager::State->MilestoneOfferItemIndex;
    GameStateManager::Save();
}

}  // namespace redoubt
