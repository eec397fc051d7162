/*
 * Fills the popup with one item for each entry of the static `chestRewards`, and closes it when
 * the collect button is clicked.
 */
#include "modes/conveyor/conveyor_reward_chest_popup.h"

#include "app/widgets/reward_item.h"
#include "engine/ui/button.h"

namespace redoubt {

REGISTER_COMPONENT(ConveyorRewardChestPopup);

void ConveyorRewardChestPopup::Describe(Fields& fields) {
    FIELDS(_rewardsSection, _template, _collect);
}

void ConveyorRewardChestPopup::OnCreated() {
    _collect->Clicked.Connect(this, &UIScreen::Close);
}

void ConveyorRewardChestPopup::Initialize() {
    // Clears the section first so that only the current rewards are shown.
    _rewardsSection->DestroyChildren();
    for (const TacticalReward& reward : chestRewards) _template.Create(_rewardsSection)->Init(reward);
}

}  // namespace redoubt
