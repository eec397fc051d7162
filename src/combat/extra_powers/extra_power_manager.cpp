/*
 * Reads and changes how many of each extra power the player has. `GetExtraPower` picks the source
 * by content mode: the saved cards in the conveyor and endless modes, else the owned stock in the
 * game state. `AddExtraPower` works on the owned stock in each mode, then tells the listeners and
 * saves.
 */
#include "combat/extra_powers/extra_power_manager.h"

#include "app/backend/backend_services_manager.h"
#include "app/events/event_manager.h"
#include "app/game/game_manager.h"
#include "app/resources/common_resource_manager.h"
#include "combat/extra_powers/extra_power_info_so.h"
#include "modes/conveyor/conveyor_mode_data.h"
#include "modes/conveyor/conveyor_mode_so.h"
#include "modes/endless/endless_data.h"
#include "modes/endless/endless_mode_so.h"
#include "state/game_state_manager.h"

namespace redoubt {

namespace {

// A type without a stack counts as zero.
ExtraPowerInfo StockOf(const std::vector<ModeCards>& cards, ItemType type) {
    const auto stack = std::ranges::find(cards, type, &ModeCards::type);
    return {stack != cards.end() ? stack->count : 0};
}

// Until a count has been saved for the name, the stock is the catalogue's default, or zero for a
// name that the catalogue doesn't have.
ExtraPowerInfo OwnedStock(const std::string& name) {
    const Asset<ExtraPowerInfoSO> power = ExtraPowerManager::GetPowerInfoFromName(name);
    return GameStateManager::State->ExtraPowers.ValueOr(name, {power ? power->DefaultCount : 0});
}

}  // namespace

Asset<ExtraPowerInfoListSO> ExtraPowerManager::Catalogue() {
    return Asset<ExtraPowerInfoListSO>::Load("config/ExtraPowers");
}

std::vector<Asset<ExtraPowerInfoSO>> ExtraPowerManager::ExtraPowers() {
    return Catalogue()->ExtraPowers;
}

// A plain search by asset name, which is also the key that the stock is saved under.
Asset<ExtraPowerInfoSO> ExtraPowerManager::GetPowerInfoFromName(const std::string& powerName) {
    const auto& powers = Catalogue()->ExtraPowers;
    const auto found = std::ranges::find(powers, powerName, [](const auto& power) { return power->Name(); });
    return found != powers.end() ? *found : nullptr;
}

ExtraPowerInfo ExtraPowerManager::GetExtraPower(const std::string& extraPowerName) {
    const GameState& state = *GameStateManager::State;
    switch (GameManager::CurrentContentMode()) {
        case ContentMode::ConveyorMode:
            return StockOf(state.ConveyorMode->cards,
                           CommonResourceManager::ConveyorModeConfig()->CardOf(extraPowerName));
        case ContentMode::Endless:
            // Without a saved endless run there are no cards to count.
            if (!state.Endless) return {};
            return StockOf(state.Endless->cards, CommonResourceManager::EndlessConfig()->CardOf(extraPowerName));
        default: return OwnedStock(extraPowerName);
    }
}

void ExtraPowerManager::AddExtraPower(const std::string& extraPowerName, int count) {
    BackendServicesManager::LogToCrashReports("add extra power " + extraPowerName);
    // It starts from the default if nothing is saved yet: a default of 3 and a `count` of -1 store
    // 2. The sum is stored without a floor, so check the stock before taking from it, as the
    // button on the bar does.
    GameStateManager::State->ExtraPowers.Set(extraPowerName, {OwnedStock(extraPowerName).Count + count});
    // Fired after the new count is set, because listeners read the stock again when they hear it.
    EventManager::Fire(EventKeys::ON_EXTRA_POWERUP_REFRESH);
    GameStateManager::Save();
}

}  // namespace redoubt
