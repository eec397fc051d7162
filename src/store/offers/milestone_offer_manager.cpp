/*
 * Holds the chain last read from remote configuration in one file-wide variable, and the player's
 * place in it in the saved game state. RefreshData replaces the chain, then resets the place if
 * the chain's id has grown. A step's state is not stored: it follows from comparing the step's
 * number with the saved index at the time of asking.
 */
#include "store/offers/milestone_offer_manager.h"

#include "app/events/event_manager.h"
#include "app/remote_config/game_remote_config.h"
#include "liveops/skins/timed_sale_pack_skin_type.h"
#include "platform/desktop/device.h"
#include "state/game_state_manager.h"
#include "store/catalogue/discounts.h"
#include "store/catalogue/iap_manager.h"
#include "store/catalogue/products.h"
#include "store/offers/milestone_offer_data.h"

namespace redoubt {

REGISTER_COMPONENT(MilestoneOfferManager);

namespace {

// Before the first RefreshData the id is 0 and the list is empty; IsActive answers false for
// either.
MilestoneOfferData chain{
    {DateTime::FromUnixSeconds(0), DateTime::FromUnixSeconds(0), TimedSalePackSkinType::General}, 0, {}};

}  // namespace

void MilestoneOfferManager::RefreshData() {
    chain = GameRemoteConfig::GetMilestoneOfferData();
    UpdateProgression();
}

void MilestoneOfferManager::UpdateProgression() {
    GameState& state = *GameStateManager::State;
    // An equal id keeps the player's place, so refreshing often loses nothing. With id 4 saved, a
    // chain of id 5 starts at item 0, while one of id 3 leaves the save alone and IsActive rejects
    // it.
    if (state.MilestoneOfferId >= chain.id) return;
    state.MilestoneOfferItemIndex = 0;
    state.MilestoneOfferId = chain.id;
    GameStateManager::Save();
}

void MilestoneOfferManager::IncreaseItemIndex() {
    ++GameStateManager::State->MilestoneOfferItemIndex;
    GameStateManager::Save();
    // Raised last, so listeners that call StateOf or ItemIndex already see the new index.
    OnItemCollected.Emit();
}

std::vector<MilestoneStep> MilestoneOfferManager::GetItemsData() {
    std::vector<MilestoneStep> steps;
    for (const MilestoneOfferData::ItemInfo& info : chain.items) {
        const auto& items = IAPManager::MilestoneOfferItemData();
        const auto found = std::ranges::find(items, info.ID, &IAPMilestoneOfferItemData::Id);
        // An item the catalogue lacks takes no number: of A, B and C with B unknown, A gets 0 and
        // C gets 1. The saved index therefore never stops at a step that has no card.
        if (found == items.end()) continue;
        steps.push_back({&*found, info.PurchaseType, static_cast<int>(steps.size())});
    }
    return steps;
}

MilestoneOfferManager::ItemState MilestoneOfferManager::StateOf(const MilestoneStep& step) {
    // Once the last step is taken the index equals the number of steps, so no step is Active and
    // all are Collected.
    if (step.itemIndex == ItemIndex()) return ItemState::Active;
    return step.itemIndex < ItemIndex() ? ItemState::Collected : ItemState::Locked;
}

bool MilestoneOfferManager::IsActive() {
    if (chain.id == 0 || chain.id < GameStateManager::State->MilestoneOfferId || chain.items.empty()) return false;
    return chain.IsRunningAt(Device::UtcNow());
}

TimeSpan MilestoneOfferManager::TimeSpanLeft() {
    return chain.LeftAt(Device::UtcNow());
}

std::string MilestoneOfferManager::TimeLeft() {
    return TimeLeftText(TimeSpanLeft());
}

int MilestoneOfferManager::ItemIndex() {
    return GameStateManager::State->MilestoneOfferItemIndex;
}

TimedSalePackSkinType MilestoneOfferManager::Skin() {
    return chain.skin;
}

void MilestoneOfferManager::OnCreated() {
    EventManager::Subscribe(EventKeys::ON_REMOTE_CONFIG_RETRIEVED, this, [] { RefreshData(); });
    EventManager::Subscribe(EventKeys::ON_SPLASH_END, this, [] { RefreshData(); });
}

}  // namespace redoubt
