#pragma once

namespace redoubt::RateManager {

/// Opens the game's review page in the store that it was built for.
void ReferToMarketReviewPage();

}  // namespace redoubt::RateManager
