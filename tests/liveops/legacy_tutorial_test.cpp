/*
 * Plays the older tutorial in a real level and checks its hold on the match, its missing pieces
 * and its end. The fixture selects that branch through remote values, then loads the first level
 * and waits for the lesson to appear. Tests either let the lesson advance by itself or set
 * StepIndex and call a step directly. Playback speed shows the hold: 0 while a step keeps the
 * match still, 1 once it lets go.
 */
#include <gtest/gtest.h>

#include "app/game/game_manager.h"
#include "app/scenes/level_scene_manager.h"
#include "base/files.h"
#include "combat/power_ups/power_up_status_ui.h"
#include "combat/power_ups/power_up_timer.h"
#include "engine/ui/button.h"
#include "level/clock/tickmanager.h"
#include "level/hud/top_right_buttons.h"
#include "level/match/level_manager.h"
#include "liveops/tutorials/tutorial_manager.h"
#include "platform/settings.h"
#include "records/level_data.h"
#include "state/game_state_manager.h"
#include "tests/engine/test_stage.h"
#include "tests/support/test_game.h"

namespace redoubt {
namespace {

/// A newcomer of the older tutorial branch, in the first level, before the lesson's first step.
class LegacyLesson : public TestGame {
public:
    // The body of a constructor runs after its base is complete, so the remote values are handed
    // to TestGame as a callback. Written in the body, they would come too late to choose the
    // branch.
    LegacyLesson()
        : TestGame([this] {
              const auto remote = Path() / "remote.json";
              WriteFile(remote, R"({"tutorials": "old"})");
              Settings::Set("remote_config", remote.string());
          }) {
        RunUntil([] { return !LevelSceneManager::IsLoading(); });
        GameManager::CurrentLevel = 0;
        LevelSceneManager::LoadGame(MainMode::Main);
        // The end of loading is not enough, because Lesson() dereferences Instance, which must
        // have been set.
        RunUntil([] { return !LevelSceneManager::IsLoading() && Tickmanager::ingame && TutorialManager::Instance; });
    }

    static TutorialManager& Lesson() { return *TutorialManager::Instance; }

    static void SetMoney(int amount) {
        // UpdateMoney() takes a change and not a total, so the difference is passed: going from
        // 103 to 104 adds 1. The short run lets the lesson notice it.
        LevelManager::Instance->UpdateMoney(amount - LevelManager::Instance->Config->Money);
        RunSeconds(0.05f);
    }
};

TEST(LegacyTutorial, HoldsTheMatchInItsStepsAndLetsItGoAfter) {
    LegacyLesson game;
    EXPECT_EQ(LevelSceneManager::GetCurrentLevelName(false), "Level-000-legacy");
    TestGame::RunUntil([] { return LegacyLesson::Lesson().StepIndex == 2; });
    EXPECT_EQ(Tickmanager::PlaybackSpeed(), 0);

    // The pause menu's resume does not end the step's hold.
    TopRightButtons::Instance->ResumeBtn();
    // The lesson has a resume of its own, which must keep the hold just as the HUD's does.
    LegacyLesson::Lesson().ResumeBtn();
    EXPECT_EQ(Tickmanager::PlaybackSpeed(), 0);

    LegacyLesson::Lesson().Step2();
    LegacyLesson::Lesson().Step3();
    EXPECT_EQ(Tickmanager::PlaybackSpeed(), 1);

    // Step 4 waits for 104 of money, and without a turret it says its word about the menu all the same.
    LegacyLesson::SetMoney(103);
    // 103 is one short, so the step stays. At 104 the lesson goes on past step 5 to step 6, which
    // holds the match again.
    EXPECT_EQ(LegacyLesson::Lesson().StepIndex, 4);
    LegacyLesson::SetMoney(104);
    EXPECT_EQ(LegacyLesson::Lesson().StepIndex, 6);
    EXPECT_EQ(Tickmanager::PlaybackSpeed(), 0);
    LegacyLesson::Lesson().Step6();
    EXPECT_EQ(Tickmanager::PlaybackSpeed(), 1);
}

TEST(LegacyTutorial, GoesOnWithoutThePlaceForTheTeleport) {
    LegacyLesson game;
    TutorialManager& lesson = LegacyLesson::Lesson();
    // Jumps straight to the step and sets the hold by hand, as if the earlier steps had been
    // played. Step9() must still advance and release the match.
    lesson.StepIndex = 9;
    Tickmanager::SetPlaybackSpeed(0);
    lesson.Step9();
    EXPECT_EQ(lesson.StepIndex, 10);
    EXPECT_EQ(Tickmanager::PlaybackSpeed(), 1);
}

TEST(LegacyTutorial, LeavesNothingBehindWhenItGoes) {
    LegacyLesson game;
    // Timer and button are fetched while the lesson still exists, so the same button can be
    // checked before and after it goes.
    const Ref<PowerUpTimer> teleport = PowerUpStatusUI::Instance->GetPowerupTimerByName("Teleport");
    const Ref<Button> button = teleport->Host().Find("Use")->Get<Button>();
    EXPECT_FALSE(button->IsInteractable());

    LegacyLesson::Lesson().Host().Destroy();
    // Destruction takes effect as frames run, so Instance is checked after a short wait.
    RunSeconds(0.05f);
    EXPECT_FALSE(TutorialManager::Instance);
    EXPECT_TRUE(button->IsInteractable());
    LegacyLesson::SetMoney(500);
    // No expectation follows: the press shows that nothing tied to the destroyed lesson breaks
    // when the button is used.
    button->Press();
    RunSeconds(0.05f);
}

TEST(LegacyTutorial, FinishesForGood) {
    LegacyLesson game;
    TutorialManager& lesson = LegacyLesson::Lesson();
    lesson.StepIndex = 15;
    lesson.Step15();
    RunSeconds(0.05f);
    EXPECT_TRUE(GameStateManager::State->Tutorial);
    EXPECT_FALSE(TutorialManager::Instance);
    // CurrentLevel was not changed here. The same query gives the legacy name while the tutorial
    // is unfinished, and the ordinary one once the saved state marks it as done.
    EXPECT_EQ(LevelSceneManager::GetCurrentLevelName(false), "Level-001");
}

}  // namespace
}  // namespace redoubt
