/*
 * Runs the tutorial manager on a small configuration of its own inside a loaded level. The fixture
 * puts the configuration in place, boots the game and enters the level. The tests then fire the
 * events that start sequences, let game time pass and press the manager's own controls. They read
 * the outcome from the manager's static state, from which objects under its host are shown, and
 * from the saved record of seen groups. The money test calls the action listener directly and
 * starts no lesson.
 */
#include <gtest/gtest.h>

#include "app/game/game_manager.h"
#include "app/scenes/level_scene_manager.h"
#include "base/files.h"
#include "engine/ui/button.h"
#include "level/clock/tickmanager.h"
#include "level/match/level_manager.h"
#include "liveops/tutorials/tutorial_actions.h"
#include "liveops/tutorials/tutorial_manager_v2.h"
#include "platform/settings.h"
#include "records/level_data.h"
#include "state/game_state_manager.h"
#include "tests/engine/test_stage.h"
#include "tests/support/test_game.h"

namespace redoubt {
namespace {

/// Two groups of lessons that a test sets off by hand. "steps" blocks the input between its two sequences, and its
/// second shows after a delay a hand whose tap does something to a target that is not there.
constexpr char kConfig[] = R"(
asset: TutorialConfig
Groups:
  - ID: steps
    Skipable: true
    BlockInput: true
    Requirements: &always {PossibleGameStates: [{}]}
    Sequencess:
      - ID: first
        Event: OpenMenu
        Requirements: *always
        Tutorials:
          - {Label: hold, OnStartActions: [GamePause], OnEndActions: [GameResume], DialogData: {Has: true, Text: TUTORIAL_SKIP}}
      - ID: second
        Event: OpenMiniShop
        Requirements: *always
        Tutorials:
          - Label: press
            Delay: 1
            SeenAction: PointerTap
            HandData: {Has: true, ObjectID: nowhere, ClickData: {Action: EmptyCell, ObjectID: nowhere}}
  - ID: other
    Requirements: *always
    Sequencess:
      - ID: only
        Event: OpenMap
        Requirements: *always
        Tutorials:
          - {Label: other, DialogData: {Has: true, Text: TUTORIAL_LABEL}}
)";

// The name may be a path below the manager's host, such as "Pointer/Hand". It has to lead to an
// object with a Button, since the result is dereferenced at once.
Button& Control(const char* name) {
    return *TutorialManagerV2::Instance->Host().Find(name)->Get<Button>();
}

// The half second lets the manager react, yet is shorter than the one-second delay of "press".
// After OpenMiniShop that step is therefore still waiting.
void Report(TutorialEvent event) {
    TutorialManagerV2::Notify(event);
    RunSeconds(0.5f);
}

bool IsSeen(const char* group) {
    return GameStateManager::State->SeenTutorials.IsGroupTutorialSeen(group);
}

/// In a level, with nothing else that could pause it or cover it.
class LevelWithLessons : public TestGame {
public:
    LevelWithLessons()
        : TestGame([this] {
              const auto remote = Path() / "remote.json";
              // The huge interval keeps an interstitial from falling due while a test runs.
              WriteFile(remote, R"({"interstitial_time_interval": 1000000})");
              Settings::Set("remote_config", remote.string());
          }) {
        // The boot's own loading has to end before the level is asked for. The second wait also
        // needs the match clock to be in game, so that tests start in a running match.
        RunUntil([] { return !LevelSceneManager::IsLoading(); });
        GameManager::CurrentLevel = 1;
        LevelSceneManager::LoadGame(MainMode::Main);
        RunUntil([] { return !LevelSceneManager::IsLoading() && Tickmanager::ingame; });
    }
};

class TutorialEngine : public ::testing::Test {
protected:
    // Members are built in order of declaration, so the lessons are in place before the game
    // boots, and they outlive it on the way out.
    TestDocuments documents{{"tutorials/TutorialConfig", kConfig}};
    LevelWithLessons level;
};

TEST_F(TutorialEngine, ASkipBetweenTwoSequencesOfABlockingGroupLetsThePlayerGo) {
    Report(TutorialEvent::OpenMenu);
    EXPECT_EQ(TutorialManagerV2::ActiveTutorialGroup(), "steps");
    EXPECT_EQ(Tickmanager::PlaybackSpeed(), 0);
    Control("InputListener").Press();
    RunSeconds(1);
    // The first sequence is over and its end action has resumed the clock, but the group stays
    // active while its second sequence waits for OpenMiniShop.
    EXPECT_FALSE(TutorialManagerV2::IsShowingDialog());
    EXPECT_TRUE(TutorialManagerV2::IsActive());
    EXPECT_EQ(Tickmanager::PlaybackSpeed(), 1);

    TutorialManagerV2::OnClick_SkipAll();
    RunSeconds(1);
    EXPECT_FALSE(TutorialManagerV2::IsActive());
    EXPECT_TRUE(IsSeen("steps"));
}

TEST_F(TutorialEngine, ASkipCallsOffAStepThatWaitsForItsDelay) {
    Report(TutorialEvent::OpenMenu);
    Control("InputListener").Press();
    RunSeconds(1);
    Report(TutorialEvent::OpenMiniShop);
    EXPECT_TRUE(TutorialManagerV2::IsShowingDialog());
    TutorialManagerV2::OnClick_SkipAll();
    // With the half second inside Report this makes 1.1 seconds since the event, so the skipped
    // step's delay of one second has run out before the next lesson starts.
    RunSeconds(0.6f);

    // The lesson that comes next shows its own step, and nothing of the skipped one turns up later.
    Report(TutorialEvent::OpenMap);
    EXPECT_EQ(TutorialManagerV2::ActiveTutorialGroup(), "other");
    RunSeconds(2);
    EXPECT_FALSE(TutorialManagerV2::Instance->Host().Find("Pointer")->IsActive());
    EXPECT_TRUE(TutorialManagerV2::Instance->Host().Find("InputListener")->IsActive());
}

TEST_F(TutorialEngine, AHandWhoseTargetIsMissingStillEndsItsStep) {
    Report(TutorialEvent::OpenMenu);
    Control("InputListener").Press();
    RunSeconds(1);
    Report(TutorialEvent::OpenMiniShop);
    // Two seconds after the event the delay is over and the hand is up. Its click finds no target,
    // yet the press must still complete the step, and with it the group.
    RunSeconds(1.5f);
    ASSERT_TRUE(TutorialManagerV2::Instance->Host().Find("Pointer")->IsActive());
    Control("Pointer/Hand").Press();
    RunSeconds(1);
    EXPECT_FALSE(TutorialManagerV2::IsActive());
    EXPECT_TRUE(IsSeen("steps"));
}

TEST_F(TutorialEngine, GivesTheMatchExactlyTheMoneyThatItsStepSays) {
    // UpdateMoney takes a difference, so this makes the balance 450 whatever it was. Starting
    // above both amounts shows that the actions set the money: adding 300 would give 750.
    LevelManager::Instance->UpdateMoney(450 - LevelManager::Instance->Config->Money);
    TutorialActionListener::Act(TutorialAction::GiveInGameMoney300);
    EXPECT_EQ(LevelManager::Instance->Config->Money, 300);
    TutorialActionListener::Act(TutorialAction::GiveInGameMoney200);
    EXPECT_EQ(LevelManager::Instance->Config->Money, 200);
}

}  // namespace
}  // namespace redoubt
