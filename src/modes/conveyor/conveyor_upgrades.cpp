/*
 * Reads the belt's upgrade tracks at the position held in the player's save. `Current` and `Next`
 * both go through `PositionOn`, so they agree on where the player stands.
 */
#include "modes/conveyor/conveyor_upgrades.h"

#include <array>

#include "base/numbers.h"
#include "modes/conveyor/conveyor_mode_data.h"
#include "state/game_state_manager.h"

namespace redoubt {

REGISTER_ASSET(ConveyorUpgrades);

void ParameterAndPrice::Describe(Fields& fields) {
    FIELDS(parameter, price);
}

const std::vector<ParameterAndPrice>& ConveyorUpgrades::getConveyorUpgradeByIndex(BeltTrack track) const {
    // The order must match `BeltTrack`, whose values also index the saved positions. The array
    // holds pointers to the members, so the returned reference outlives it.
    return *std::array{&timer, &addedGoldenCardPercent, &refreshColdown, &refreshCount}.at(static_cast<int>(track));
}

int ConveyorUpgrades::PositionOn(BeltTrack track) const {
    const auto& record = GameStateManager::State->ConveyorMode;
    const int bought = record ? record->conveyorUpgrades.at(static_cast<int>(track)) : 0;
    // A save may point past a shorter track: position 5 on a track of 4 entries becomes 3. Without
    // a conveyor record the position is 0.
    return std::min(bought, SizeOf(getConveyorUpgradeByIndex(track)) - 1);
}

float ConveyorUpgrades::Current(BeltTrack track) const {
    return getConveyorUpgradeByIndex(track).at(PositionOn(track)).parameter;
}

const ParameterAndPrice* ConveyorUpgrades::Next(BeltTrack track) const {
    const auto& steps = getConveyorUpgradeByIndex(track);
    const int next = PositionOn(track) + 1;
    return IsIndexOf(steps, next) ? &steps[next] : nullptr;
}

void ConveyorUpgrades::Describe(Fields& fields) {
    FIELDS(timer, addedGoldenCardPercent, refreshColdown, refreshCount);
}

}  // namespace redoubt
