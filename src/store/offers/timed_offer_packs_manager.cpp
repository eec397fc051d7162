#include "store/offers/timed_offer_packs_manager.h"

#include <algorithm>

#include "app/boot/device_up_time_manager.h"
#include "app/events/event_manager.h"
#include "base/format.h"
#include "base/strings.h"
#include "engine/scene/random.h"
#include "platform/storage/preferences.h"
#include "store/ads/rewarded_ads_manager.h"
#include "store/catalogue/iap_manager.h"

namespace redoubt {

namespace {

constexpr std::string_view kStartTimeKey = "TimedOffers_CurrentStartTime";
constexpr std::string_view kCurrentIdsKey = "TimedOffers_CurrentIndexes";
constexpr std::string_view kPurchasedIdsKey = "TimedOffers_PurchasedIndexes";

bool isInited = false;
int setVersion = 0;
std::vector<std::string> currentTimedPackIDs;
std::vector<const IAPTimedOfferItemData*> currentTimedPackData;
std::vector<std::string> purchasedTimedPackIDs;
int64_t currentTimedPackStartTime = 0;

/// The kinds of a pool in order of first appearance, each with its offers; currency offers are all one kind.
using Groups = std::vector<std::pair<PowerUpType, std::vector<const IAPTimedOfferItemData*>>>;

Groups GroupsOf(const IAPTimedOfferPacksConfig& config, bool forAdvertisement) {
    Groups groups;
    for (const IAPTimedOfferItemData& item : config.Pool) {
        if ((item.PayCurrencyType == IAPCurrencyItemType::AdvReward) != forAdvertisement) continue;
        auto group = std::ranges::find(groups, item.PowerUpType, &Groups::value_type::first);
        if (group == groups.end()) group = groups.insert(groups.end(), {item.PowerUpType, {}});
        group->second.push_back(&item);
    }
    return groups;
}

/// `count` kinds without repeating one, then one offer of each kind drawn.
void DrawFrom(Groups groups, int count, Random& random, std::vector<std::string>& ids) {
    std::vector<const IAPTimedOfferItemData*> drawn;
    for (int left = std::min<int>(count, static_cast<int>(groups.size())); left > 0; --left) {
        const int index = random.Range(0, static_cast<int>(groups.size()));
        drawn.push_back(random.Pick(groups[index].second));
        groups.erase(groups.begin() + index);
    }
    for (const IAPTimedOfferItemData* item : drawn) ids.push_back(item->ID());
}

bool IsAdvertisementOn() {
    return RewardedAdsManager::IsOn("DailyOffer");
}

/// How many offers a set of the present pool holds.
size_t SetSize() {
    const IAPTimedOfferPacksConfig& config = IAPManager::TimedOffers();
    const int ads = IsAdvertisementOn() ? config.AdvPacksItemCount : 0;
    const size_t paid = std::min<size_t>(std::max(config.PacksItemCount - ads, 0), GroupsOf(config, false).size());
    return paid + std::min<size_t>(std::max(ads, 0), GroupsOf(config, true).size());
}

std::vector<std::string> StoredIds(std::string_view key) {
    std::vector<std::string> ids;
    for (std::string& id : Split(Preferences::GetString(key), ',')) {
        if (!id.empty()) ids.push_back(std::move(id));
    }
    return ids;
}

void SetStartTime(int64_t ticks) {
    currentTimedPackStartTime = ticks;
    Preferences::SetString(kStartTimeKey, std::to_string(ticks));
}

void SetCurrentIds(std::vector<std::string> ids) {
    ++setVersion;
    currentTimedPackIDs = std::move(ids);
    currentTimedPackData.clear();
    for (const std::string& id : currentTimedPackIDs)
        currentTimedPackData.push_back(IAPManager::GetTimedPackDataById(id));
    Preferences::SetString(kCurrentIdsKey, Join(currentTimedPackIDs, ","));
}

/// A stored set is taken up only whole: of the present size, and every offer still in the pool.
bool IsUsableSet(const std::vector<std::string>& ids) {
    return !ids.empty() && ids.size() == SetSize() && std::ranges::all_of(ids, [](const std::string& id) {
        return IAPManager::GetTimedPackDataById(id) != nullptr;
    });
}

TimeSpan Duration() {
    return TimeSpan::FromSeconds(static_cast<double>(IAPManager::TimedOffers().PacksDuration));
}

/// Remote configuration comes after the store has taken up its set, so a set drawn or stored while videos were allowed
/// may hold one that is now forbidden. Only those offers go; the window and what was taken in it stay.
void DropForbiddenAdvertisements() {
    if (IsAdvertisementOn()) return;
    const bool holdsOne = std::ranges::any_of(currentTimedPackData, [](const IAPTimedOfferItemData* item) {
        return item != nullptr && item->PayCurrencyType == IAPCurrencyItemType::AdvReward;
    });
    if (!holdsOne) return;
    Random random(static_cast<uint64_t>(currentTimedPackStartTime));
    SetCurrentIds(WithoutAdvertisements(IAPManager::TimedOffers(), currentTimedPackIDs, random));
}

}  // namespace

std::vector<std::string> WithoutAdvertisements(const IAPTimedOfferPacksConfig& config,
                                               const std::vector<std::string>& ids, Random& random) {
    std::vector<std::string> kept;
    Groups unused = GroupsOf(config, false);
    for (const std::string& id : ids) {
        const auto item = std::ranges::find(config.Pool, id, &IAPTimedOfferItemData::Id);
        if (item == config.Pool.end() || item->PayCurrencyType == IAPCurrencyItemType::AdvReward) continue;
        kept.push_back(id);
        std::erase_if(unused, [&](const auto& group) { return group.first == item->PowerUpType; });
    }
    DrawFrom(std::move(unused), config.PacksItemCount - static_cast<int>(kept.size()), random, kept);
    return kept;
}

std::vector<std::string> DrawTimedOffers(const IAPTimedOfferPacksConfig& config, bool adsOn, Random& random) {
    const int ads = adsOn ? std::max(config.AdvPacksItemCount, 0) : 0;
    std::vector<std::string> ids;
    DrawFrom(GroupsOf(config, false), config.PacksItemCount - ads, random, ids);
    if (adsOn) DrawFrom(GroupsOf(config, true), ads, random, ids);
    return ids;
}

void TimedOfferPacksManager::Init() {
    if (!isInited)
        EventManager::Subscribe(EventKeys::ON_REMOTE_CONFIG_RETRIEVED, Owner::Process(),
                                [] { DropForbiddenAdvertisements(); });
    isInited = true;
    const int64_t now = DeviceUpTimeManager::Now().Ticks();
    const std::optional<int64_t> start = ParseInt64(Preferences::GetString(kStartTimeKey, std::to_string(now)));
    const std::vector<std::string> stored = StoredIds(kCurrentIdsKey);
    // A start that cannot be read leaves the window unknown, so it is begun anew like a missing set.
    if (!start || !IsUsableSet(stored)) return Refresh();

    if (*start != currentTimedPackStartTime || !Preferences::HasKey(kStartTimeKey)) SetStartTime(*start);
    SetCurrentIds(stored);
    if (TimeSpan(*start) + Duration() < TimeSpan(now)) return Refresh();
    purchasedTimedPackIDs = StoredIds(kPurchasedIdsKey);
    // Remote values kept from an earlier fetch may already be in force.
    DropForbiddenAdvertisements();
}

bool TimedOfferPacksManager::IsInited() {
    return isInited;
}

int TimedOfferPacksManager::SetVersion() {
    return setVersion;
}

void TimedOfferPacksManager::Refresh() {
    // A stream of its own, so that drawing the offers as the store starts leaves the game's chances as they were.
    const int64_t now = DeviceUpTimeManager::Now().Ticks();
    Random random(static_cast<uint64_t>(now));
    SetCurrentIds(DrawTimedOffers(IAPManager::TimedOffers(), IsAdvertisementOn(), random));
    SetStartTime(now);
    purchasedTimedPackIDs.clear();
    Preferences::DeleteKey(kPurchasedIdsKey);
}

TimeSpan TimedOfferPacksManager::GetRemainingTime() {
    const TimeSpan left = TimeSpan(currentTimedPackStartTime) + Duration() - DeviceUpTimeManager::Now();
    return left < TimeSpan() ? TimeSpan() : left;
}

bool TimedOfferPacksManager::IsPurchased(const std::string& id) {
    return std::ranges::find(purchasedTimedPackIDs, id) != purchasedTimedPackIDs.end();
}

void TimedOfferPacksManager::AddPurchasedItem(const std::string& id) {
    if (!IsPurchased(id)) purchasedTimedPackIDs.push_back(id);
    Preferences::SetString(kPurchasedIdsKey, Join(purchasedTimedPackIDs, ","));
}

const std::vector<const IAPTimedOfferItemData*>& TimedOfferPacksManager::CurrentTimedPackData() {
    return currentTimedPackData;
}

int64_t TimedOfferPacksManager::CurrentTimedPackStartTime() {
    return currentTimedPackStartTime;
}

}  // namespace redoubt
