#pragma once

#include <string>
#include <vector>

#include "base/date_time.h"
#include "meta/hangar/hangar_system.h"
#include "store/offers/active_offer_pack.h"

namespace redoubt {

struct IAPOfferpackConfig;
struct IAPCurrencyItemData;

/// All that the choice of a personal offer looks at. The game fills it from the player record; tests write it.
struct OfferPackFacts {
    std::vector<ActiveOfferPack> Active;
    std::vector<OfferPackType> Purchased;
    std::string LastPurchasedProductId;
    int PurchaseCount = 0;
    int FirstSeasonPassedLevels = 0;
    int SeasonCount = 1;
    /// The number of the next campaign level.
    int LastLevelNumber = 1;
    int Money = 0;
    int Tokens = 0;
    std::vector<HangarItemState> Hangar;
    /// Up-time ticks.
    int64_t Now = 0;
    TimeSpan Absence;
    /// The tutorial engine or a screen's walk is running.
    bool TutorialActive = false;
    bool DoubleStarter = false;
    bool OffersOn = true;
};

/// The catalogue that the rules read.
struct OfferPackShelf {
    const IAPOfferpackConfig& Packs;
    const std::vector<IAPCurrencyItemData>& TokenPacks;
    const std::vector<IAPCurrencyItemData>& CashPacks;
};

/// What the choice decided. A player who first meets the offers gets the starter marker in the record, whatever
/// else is chosen.
struct OfferPackDecision {
    OfferPackChoice Offers;
    bool MarkStarterShown = false;
};

/// The rules of the personal offers: which packs this player is offered now, and for how long.
namespace offer_rules {

constexpr int kFinalPacksAfterLevel = 54;

bool IsActive(const OfferPackFacts& facts, const OfferPackShelf& shelf, OfferPackType type);
bool IsAnyActive(const OfferPackFacts& facts, const OfferPackShelf& shelf);
/// A starter offered, or the marker that ends the starter rule on every screen but the hangar's first lesson.
bool IsStarterPackShowed(const std::vector<ActiveOfferPack>& active);
/// Soft and hard currency that the hangar's unsold items still cost.
std::pair<int, int> GetTotalCurrenciesAmountRequired(const OfferPackFacts& facts, bool unlock, bool allSeason);
OfferPackDecision GetBestOffers(const OfferPackFacts& facts, const OfferPackShelf& shelf, OfferPackScreen screen);

}  // namespace offer_rules

}  // namespace redoubt
