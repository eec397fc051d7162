/*
 * Fills in the outcome step of the shared banners for the conveyor mode: look up the honor in the
 * mode's config, add it to the saved state and show the same number. Victory picks the amount by
 * stars, while defeat has one fixed amount and also offers a restart.
 */
#include <array>

#include "app/analytics/log_manager.h"
#include "app/resources/common_resource_manager.h"
#include "app/screens/animation_keys.h"
#include "app/widgets/counting_label.h"
#include "engine/animation/animator.h"
#include "engine/text/label.h"
#include "engine/ui/button.h"
#include "level/match/level_manager.h"
#include "level/results/victory_rewards.h"
#include "modes/conveyor/conveyor_mode_so.h"
#include "modes/conveyor/results/card_play_banners.h"
#include "state/game_state_manager.h"

namespace redoubt {

/// A won play of the conveyor mode pays honor by its stars, and nothing else.
class VictoryBannerConveyorMode : public CardPlayVictoryBanner {
public:
    void Describe(Fields& fields) override {
        // The base class describes its own button, so leaving out this call would leave that
        // reference undescribed.
        CardPlayVictoryBanner::Describe(fields);
        FIELDS(_animator, honorCount);
    }

private:
    void Reward() override {
        // Stars count from 1 and the lookups from 0: two stars give grade 1, the second entry of
        // both. A grade outside either list makes at() throw.
        const int grade = CalculateStars(*LevelManager::Instance->Config) - 1;
        _animator->Trigger(
            std::array{AnimationKeys::OneStar, AnimationKeys::TwoStars, AnimationKeys::ThreeStars}.at(grade));
        const int honor = CommonResourceManager::ConveyorModeConfig()->honorGain.at(grade);
        GameStateManager::AddHonorToConveyorMode(honor);
        honorCount->CountTo(honor);
    }

    Ref<Animator> _animator;
    Ref<CountingLabel> honorCount;
};

/// A lost play changes the honor too, and the next board is made for what is left.
class GameOverBannerConveyorMode : public CardPlayGameOverBanner {
public:
    void Describe(Fields& fields) override {
        CardPlayGameOverBanner::Describe(fields);
        FIELDS(honorCount, _restart);
    }

    void OnCreated() override {
        // The base class connects the quit button here; this class adds the restart.
        CardPlayGameOverBanner::OnCreated();
        _restart->Clicked.Connect(this, &GameOverBannerConveyorMode::Restart);
    }

private:
    void Report() override {
        LogManager::ConveyorModeLevelEnd();
        const int honor = CommonResourceManager::ConveyorModeConfig()->honorGainLose;
        // The amount is added with its sign, so a loss of honor has to be a negative number in the
        // config.
        GameStateManager::AddHonorToConveyorMode(honor);
        honorCount->SetNumber(honor);
    }

    Ref<Label> honorCount;
    Ref<Button> _restart;
};

REGISTER_COMPONENT(VictoryBannerConveyorMode);
REGISTER_COMPONENT(GameOverBannerConveyorMode);

}  // namespace redoubt
