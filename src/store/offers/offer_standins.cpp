/*
 * Keeps the milestone offer's item index in the player record and saves after each step forward.
 */
#include "state/game_state_manager.h"
#include "store/offers/milestone_offer_manager.h"

namespace redoubt {

int MilestoneOfferManager::ItemIndex() {
    return GameStateManager::State->MilestoneOfferItemIndex;
}

void MilestoneOfferManager::IncreaseItemIndex() {
    ++GameStateManager::State->MilestoneOfferItemIndex;
    GameStateManager::Save();
}

}  // namespace redoubt
