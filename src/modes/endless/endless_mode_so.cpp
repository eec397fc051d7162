/*
 * Holds the sums of the endless mode: what a number of waves pays and scores, which milestone
 * prizes it brings, and which card stands for an extra power. The results depend on the configured
 * data and the arguments alone.
 */
#include "modes/endless/endless_mode_so.h"

#include "base/numbers.h"
#include "combat/extra_powers/extra_power_info_so.h"
#include "level/board/waypoint.h"
#include "modes/conveyor/conveyor_config.h"
#include "modes/endless/endless_turrets_so.h"
#include "modes/endless/run/endless_so.h"

namespace redoubt {

REGISTER_ASSET(EndlessModeSO);

void ConveyorModeHangarInfo::Describe(Fields& fields) {
    FIELDS(type, hangarInfo);
}

void EndlessReward::Describe(Fields& fields) {
    FIELDS(cards, cash);
}

// The pay is a power of the waves, rounded to a whole number: with an exponent of 1.5, 100 waves
// give 1000.
int EndlessLevel::Cash(int waves) const {
    return RoundToInt(std::pow(static_cast<float>(waves), cashPowerPerWave));
}

int EndlessLevel::Trophies(int waves) const {
    return RoundToInt(std::pow(static_cast<float>(waves), trophyPowerPerWave));
}

EndlessReward EndlessLevel::MilestoneReward(int waves) const {
    const EndlessReward* prizes[] = {&wave60Rewards, &wave90Rewards, &wave120Rewards};
    EndlessReward total;
    // The loop ends at the first milestone missed, so they must stand in ascending order. With 58
    // waves, 59 is short of 60 and the prize is empty; with 89, the cash of the first two adds up
    // and the cards are those of the second.
    for (int at = 0; at < SizeOf(prizes) && waves + 1 >= kMilestones[at]; ++at)
        total = {prizes[at]->cards, total.cash + prizes[at]->cash};
    return total;
}

void EndlessLevel::Describe(Fields& fields) {
    FIELDS(randomConfig, theme, roadTemplate, levelImg, storyTitle, trophyPowerPerWave, cashPowerPerWave, wave60Rewards,
           wave90Rewards, wave120Rewards);
}

ItemType EndlessModeSO::CardOf(std::string_view extraPowerName) const {
    for (const ConveyorModeHangarInfo& item : availableHangarItems) {
        if (item.hangarInfo->Name() == extraPowerName) return item.type;
    }
    return ItemType::None;
}

void EndlessModeSO::Describe(Fields& fields) {
    FIELDS(cards, levels, weaponData, availableHangarItems);
}

}  // namespace redoubt
