#pragma once

#include "app/boot/base_initializer.h"
#include "app/screens/screen_ids.h"
#include "store/offers/active_offer_pack.h"

namespace redoubt {

struct OfferPackFacts;

/// Chooses the personal packs that are offered to this player, from the player record, and keeps them there.
class OfferPackManager : public Manager<OfferPackManager> {
public:
    /// The splash stays until it has ended: it waits for remote configuration, three seconds at most, then makes the
    /// offer of the season screen, or shows again those that still run.
    Task DecideFirstTimeOfferPack();
    /// Offers what the rules choose for that screen, if anything.
    static void ShowBestOffer(OfferPackScreen screen);
    /// Records the offers and opens their pop-up.
    static void Show(const OfferPackChoice& offers);
    /// Opens the pop-up of the running offers again, unless a sale or such a pop-up is showing.
    static void ShowActiveOffers();
    /// Half a second later, unless the offers have ended or something else has the player's attention: a season's
    /// walk, or (when not `forceShow`) a timed sale or the all-in-one offer.
    Task OpenPopup(bool forceShow);
    /// The pop-up for these offers: the double starter has its own.
    static ScreenIds PopupFor(const std::vector<ActiveOfferPack>& offers);

    /// Empty when nothing is to be offered now. It may write the starter marker into the record.
    static OfferPackChoice GetBestOffers(OfferPackScreen screen);
    /// Records the offers in the player record, in place of those that can be bought again.
    static void RecordOffers(const OfferPackChoice& offers);

    static bool IsActive(OfferPackType type);
    /// Whether any recorded pack is on offer now.
    static bool IsActive();
    /// The recorded packs that are on offer now, in the record's order.
    static std::vector<ActiveOfferPack> GetActiveOffers();

    /// Whether a starter pack has ever been offered.
    static bool IsStarterPackShowed();
    /// The player is far enough for the final packs.
    static bool CanShowFinalPack();
    /// Soft and hard currency that the hangar's unsold items still cost: of those unlocked only, if `unlock`; of every
    /// season, or of the latest only.
    static std::pair<int, int> GetTotalCurrenciesAmountRequired(bool unlock, bool allSeason);

    /// What the rules see of this player now.
    static OfferPackFacts Facts();

private:
    void Initialize() override;
};

}  // namespace redoubt
