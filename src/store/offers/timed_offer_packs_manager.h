#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "base/date_time.h"

namespace redoubt {

class Random;
struct IAPTimedOfferItemData;
struct IAPTimedOfferPacksConfig;

/// The store's daily offers: a set drawn from the catalogue's pool and kept for a window of device up-time, so that
/// turning the calendar does not move it. The set, its start and what was taken in it live in the preferences, and so
/// survive restarts; a new set is drawn only by `Init` once the window is over, or by `Refresh`.
class TimedOfferPacksManager {
public:
    /// Takes up the stored set, or draws a new one when there is none, it no longer fits the pool, or its window is
    /// over.
    static void Init();
    static bool IsInited();
    /// Changes whenever the present set does, so that a shelf on screen knows to lay out its cards again.
    static int SetVersion();
    /// Draws a new set now, and begins its window.
    static void Refresh();
    /// Zero once the window is over.
    static TimeSpan GetRemainingTime();
    static bool IsPurchased(const std::string& id);
    static void AddPurchasedItem(const std::string& id);
    /// The offers of the present set, in their order: those for an advertisement come last.
    static const std::vector<const IAPTimedOfferItemData*>& CurrentTimedPackData();
    /// Device up-time ticks.
    static int64_t CurrentTimedPackStartTime();
};

/// The ids of a new set: offers of distinct kinds among those paid in the game, then among those paid with an
/// advertisement while that placement is on. A pool with fewer kinds than asked for gives what it has.
std::vector<std::string> DrawTimedOffers(const IAPTimedOfferPacksConfig& config, bool adsOn, Random& random);

/// A set with its advertisement offers taken out, and the places they leave given to offers paid in the game, of kinds
/// that the set does not yet hold.
std::vector<std::string> WithoutAdvertisements(const IAPTimedOfferPacksConfig& config,
                                               const std::vector<std::string>& ids, Random& random);

}  // namespace redoubt
