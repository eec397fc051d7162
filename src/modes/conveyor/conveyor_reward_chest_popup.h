#pragma once

#include "app/screens/ui_screen.h"
#include "engine/assets/template.h"
#include "records/tactical_reward.h"

namespace redoubt {

class Button;
class RewardItem;

/// An open chest over the prizes that the player has just won. It only shows them: whoever opens it grants them.
class ConveyorRewardChestPopup : public UIScreen {
public:
    /// Set it before opening `UIConveyorRewardPopup`.
    static inline std::vector<TacticalReward> chestRewards;

    void Describe(Fields& fields) override;
    void OnCreated() override;

private:
    void Initialize() override;

    Ref<Object> _rewardsSection;
    Template<RewardItem> _template;
    Ref<Button> _collect;
};

}  // namespace redoubt
