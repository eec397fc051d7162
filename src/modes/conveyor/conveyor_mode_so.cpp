/*
 * Turns the player's honor into the settings of a play, and finds the card for an extra power's
 * name. `getConfig` relies on the limits that `Validate` sets on the asset's lists.
 */
#include "modes/conveyor/conveyor_mode_so.h"

#include "base/data_error.h"
#include "base/numbers.h"
#include "combat/extra_powers/extra_power_info_so.h"
#include "modes/conveyor/conveyor_config.h"
#include "modes/conveyor/conveyor_upgrades.h"
#include "modes/conveyor/generation/conveyor_random_so.h"

namespace redoubt {

REGISTER_ASSET(ConveyorModeSO);

void ConveyorModeMileStoneReward::Describe(Fields& fields) {
    FIELDS(reward, requiredXpFromPrev);
}

ItemType ConveyorModeSO::CardOf(std::string_view extraPowerName) const {
    for (const Asset<ExtraPowerInfoSO>& power : availableHangarItems) {
        if (power->Name() == extraPowerName) return power->Type;
    }
    return ItemType::None;
}

ConveyorRandomSO ConveyorModeSO::getConfig(int honor) const {
    // Starts at 1 so that the division below holds even without milestones.
    int wholeTrack = 1;
    for (const auto& milestone : MileStone) wholeTrack += milestone.requiredXpFromPrev;
    // Clamped because honor can exceed the track and the curve's result must stay within the
    // steps.
    const float difficulty = Clamp01(dificulty.Evaluate(static_cast<float>(honor) / static_cast<float>(wholeTrack)));
    const float steps = difficulty * static_cast<float>(generation.size() - 1);
    // With 5 steps and difficulty 0.6, `steps` is 2.4, which blends entries 2 and 3 with weight
    // 0.4. At difficulty 1 the cap picks entry 3, not 4, so that `easier + 1` still exists and
    // gets weight 1.
    const int easier = std::min(FloorToInt(steps), SizeOf(generation) - 2);
    return ConveyorRandomSO::Lerp(*generation[easier], *generation[easier + 1], steps - static_cast<float>(easier));
}

void ConveyorModeSO::Describe(Fields& fields) {
    FIELDS(config, upgrades, generation, dificulty, availableHangarItems, honorGain, honorGainLose, MileStone);
}

void ConveyorModeSO::Validate() const {
    // `getConfig` always reads two neighbouring entries.
    if (generation.size() < 2) throw DataError("generation needs an easiest and a hardest step");
    if (honorGain.size() != 3) throw DataError("honorGain needs an entry for each number of stars");
    for (const auto& milestone : MileStone) {
        if (milestone.requiredXpFromPrev < 1) throw DataError("a milestone must take some honor");
    }
}

}  // namespace redoubt
