/*
 * Fills the banner at the end of an endless run from the run's wave counter and its level. Report
 * writes the cash and the trophies at once; if a milestone was reached, a task then lets the extra
 * cash fly into the cash label and replaces the amount with the sum. Nothing is credited here.
 */
#include <algorithm>

#include "app/analytics/log_manager.h"
#include "engine/animation/tween.h"
#include "engine/text/label.h"
#include "engine/ui/button.h"
#include "modes/conveyor/results/card_play_banners.h"
#include "modes/endless/endless_gamemode_manager.h"
#include "modes/endless/endless_mode_so.h"
#include "state/game_state_manager.h"

namespace redoubt {

/// Shows what the waves that were survived have earned, and the milestone prize, which counts the wave in which the
/// defence fell, as the pay does. Pay and score are reckoned as the level is left (`EndlessGamemodeManager`).
class GameOverBannerEndless : public CardPlayGameOverBanner {
public:
    void Describe(Fields& fields) override {
        CardPlayGameOverBanner::Describe(fields);
        FIELDS(RewardTextCash, RewardTextTrophy, RewardTextExtraCash, _restart);
    }

    void OnCreated() override {
        CardPlayGameOverBanner::OnCreated();
        _restart->Clicked.Connect(this, &GameOverBannerEndless::Restart);
    }

private:
    static void ShowAmount(Label& label, int amount, std::string_view sprite) {
        label.SetText(Format("<size=90%>{0} <size=110%><sprite=\"{1}\" index=0>", amount, sprite));
    }

    void Report() override {
        const EndlessGamemodeManager& run = *EndlessGamemodeManager::Instance;
        // The counter includes the wave that was lost: at 1 no wave was survived. The lower bound
        // covers a defeat before the first wave, where the counter is still 0.
        const int survived = std::max(run.endlessWaveIndex - 1, 0);
        const int cash = run.Level().Cash(survived);
        const int extra = run.Level().MilestoneReward(run.endlessWaveIndex).cash;
        ShowAmount(*RewardTextCash, cash, "Money_Multiplayer");
        ShowAmount(*RewardTextTrophy, run.Level().Trophies(survived), "Trophy");
        RewardTextExtraCash->SetText(Format("+ <size=90%>{0}", extra));
        // Without a prize the label would read "+ 0", so it is made transparent.
        RewardTextExtraCash->SetAlpha(extra > 0 ? 1 : 0);
        // The sum is worked out now and handed over, so the task need not look at the run again
        // when it wakes.
        if (extra > 0) WhileActive(AddMilestoneCash(cash + extra));
        GameStateManager::Save();
        LogManager::EndlessLevelEnd();
    }

    Task AddMilestoneCash(int total) {
        co_await RealSeconds(1.5f);
        // The place is noted before the label moves. It is restored only once the fade has ended,
        // so the jump back is not seen.
        const Vec2 home = RewardTextExtraCash->Host().LocalPosition();
        Tween::Fade(RewardTextExtraCash, 0, 0.3f).Then(this, [this, home] {
            RewardTextExtraCash->Host().SetLocalPosition(home);
        });
        // The fade is not awaited and runs beside the move. The sum therefore appears when the
        // label arrives after 0.2 seconds, while the fade still has 0.1 to go.
        co_await Tween::Move(RewardTextExtraCash, RewardTextCash->Host().Position(), 0.2f);
        ShowAmount(*RewardTextCash, total, "Money_Multiplayer");
        Tween::Scale(RewardTextCash, 1.3f, 0.1f).PingPong(1);
    }

    Ref<Label> RewardTextCash;
    Ref<Label> RewardTextTrophy;
    Ref<Label> RewardTextExtraCash;
    Ref<Button> _restart;
};

REGISTER_COMPONENT(GameOverBannerEndless);

}  // namespace redoubt
