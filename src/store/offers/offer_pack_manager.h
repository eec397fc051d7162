#pragma once

#include "app/boot/base_initializer.h"

namespace redoubt {

/// Where an offer may be made.
enum class OfferPackScreen { SeasonScreen, HangarScreen, HangarTutorial };

/// Chooses the packs that are offered to this player.
class OfferPackManager : public Manager<OfferPackManager> {
public:
    /// The splash stays until it has ended.
    Task DecideFirstTimeOfferPack();
    static void ShowBestOffer(OfferPackScreen /*screen*/) {}

    /// Whether a starter pack has ever been offered.
    static bool IsStarterPackShowed();
    /// The player is far enough for the final packs.
    static bool CanShowFinalPack();
};

}  // namespace redoubt
