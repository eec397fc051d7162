#include <algorithm>

#include "app/screens/popup_queue.h"
#include "app/screens/ui_manager.h"
#include "liveops/tutorials/season_tutorial.h"
#include "liveops/tutorials/tutorial_manager_v2.h"
#include "state/game_state_manager.h"
#include "state/progress/game_progress_manager.h"

namespace redoubt {

/// Asks for a rating when the player comes to the menu before certain levels, once for each, until they give a good
/// one.
class MenuRateCanvasManager : public Component {
public:
    void Describe(Fields& fields) override { FIELDS(_levels); }
    void OnActivated() override { WhileActive(CheckConditions()); }

private:
    Task CheckConditions() {
        if (GameStateManager::State->ReviewPopup) co_return;
        co_await RealSeconds(0.5f);
        // A dialog opened before the menu would lie under it in the stack, and miss the back key.
        co_await Until([] { return UIManager::IsShowingUI(ScreenIds::UIMainMenu); });
        if (TutorialManagerV2::IsActive() || SeasonTutorial::IsActive) co_return;

        const int nextLevel = GameProgressManager::GetLastLevelNumber();
        if (GameStateManager::State->ReviewPopupIndex < nextLevel && std::ranges::count(_levels, nextLevel) > 0) {
            GameStateManager::State->ReviewPopupIndex = nextLevel;
            GameStateManager::Save();
            PopupQueue::Enqueue(this, [] { return UIManager::Open(ScreenIds::UIRateDialogPopUp); });
        }
        TutorialManagerV2::Notify(TutorialEvent::OpenMenu);
    }

    std::vector<int> _levels;
};

REGISTER_COMPONENT(MenuRateCanvasManager);

}  // namespace redoubt
