/*
 * Fills an item's icon and text from a reward. `IconOf` chooses the picture by reward type, and
 * its empty result tells `Init` that there is nothing to show.
 */
#include "app/widgets/reward_item.h"

#include "app/resources/common_resource_manager.h"
#include "engine/text/label.h"
#include "engine/ui/image.h"
#include "modes/conveyor/conveyor_config.h"
#include "modes/conveyor/conveyor_mode_so.h"
#include "records/tactical_reward.h"

namespace redoubt {

REGISTER_COMPONENT(RewardItem);

Picture RewardItem::IconOf(const TacticalReward& reward) {
    switch (reward.rewardType) {
        case RewardType::softCurrency:
        case RewardType::hardCurrency:
        case RewardType::softCurrencyConveyorMode:
            // The enum's number picks the sprite, so renumbering these types would change their
            // pictures.
            return CommonResourceManager::GetMilestoneSprite(static_cast<int>(reward.rewardType));
        case RewardType::avatar: return CommonResourceManager::GetAvatarSprite(reward.intParameter);
        case RewardType::newCard:
        case RewardType::extraPowerupConveyormode:
        // New cards and both kinds of extra power are looked up by the same parameter; an unknown
        // one yields an empty picture.
        case RewardType::extraPowerup: {
            const auto* card =
                CommonResourceManager::ConveyorModeConfig()->config->GetItemByType(reward.extraPowerParameter);
            return card != nullptr ? card->GetSprite() : Picture();
        }
        case RewardType::softCurrencyEndless: return CommonResourceManager::GetData("EndlessCash");
        default: return {};
    }
}

void RewardItem::Init(const TacticalReward& reward) {
    const Picture icon = IconOf(reward);
    // The item then keeps whatever icon and text it had.
    if (!icon) return;
    _icon->SetPicture(icon);
    // For an avatar `intParameter` selects the picture and is no amount, so a fixed text stands in
    // place of the number.
    if (reward.rewardType == RewardType::avatar) {
        _text->SetKey("NEW_AVATAR");
    } else {
        _text->SetNumber(reward.intParameter);
    }
}

void RewardItem::Describe(Fields& fields) {
    FIELDS(_icon, _text);
}

}  // namespace redoubt
