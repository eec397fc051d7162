#include "combat/extra_powers/extra_power_manager.h"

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

ExtraPowerInfo StockOf(const std::vector<ModeCards>& cards, ItemType type) {
    const auto stack = std::ranges::find(cards, type, &ModeCards::type);
    return {stack != cards.end() ? stack->count : 0};
}

}  // namespace

std::vector<Asset<ExtraPowerInfoSO>> ExtraPowerManager::ExtraPowers() {
    return Asset<ExtraPowerInfoListSO>::Load("config/ExtraPowers")->ExtraPowers;
}

ExtraPowerInfo ExtraPowerManager::GetExtraPower(const std::string& extraPowerName) {
    const GameState& state = *GameStateManager::State;
    switch (GameManager::CurrentContentMode()) {
        case ContentMode::ConveyorMode:
            return StockOf(state.ConveyorMode->cards,
                           CommonResourceManager::ConveyorModeConfig()->CardOf(extraPowerName));
        case ContentMode::Endless:
            if (!state.Endless) return {};
            return StockOf(state.Endless->cards, CommonResourceManager::EndlessConfig()->CardOf(extraPowerName));
        default: return state.ExtraPowers.ValueOr(extraPowerName, {});
    }
}

void ExtraPowerManager::AddExtraPower(const std::string& extraPowerName, int count) {
    GameStateManager::State->ExtraPowers.FindOrAdd(extraPowerName).Count += count;
    EventManager::Fire(EventKeys::ON_EXTRA_POWERUP_REFRESH);
    GameStateManager::Save();
}

}  // namespace redoubt
