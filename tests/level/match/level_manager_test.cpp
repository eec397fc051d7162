/*
 * Drives the running LevelManager by hand and checks how hearts, money, sounds and victory
 * respond. The fixture starts a level and counts completion events, so a test can tell a victory
 * that was announced from one that was ignored. Repeated calls show that a finished match keeps
 * its result. Some tests also change state the game shares, such as the rollback flag and the
 * current opponent, before they call the manager again.
 */
#include "level/match/level_manager.h"

#include <cmath>

#include <gtest/gtest.h>

#include "app/events/event_manager.h"
#include "app/screens/ui_manager.h"
#include "engine/audio/audio_manager.h"
#include "engine/audio/voices.h"
#include "level/hud/level_status_ui.h"
#include "level/match/opponent.h"
#include "modes/duel/bot/ai.h"
#include "records/level_data.h"
#include "tests/support/sound_record.h"
#include "tests/support/test_level.h"

namespace redoubt {
namespace {

class Match : public testing::Test {
protected:
    Match() {
        EventManager::Subscribe(EventKeys::ON_LEVEL_COMPLETED, listener, [this] { ++victories; });
    }

    /// Ends the subscription with the test, which owns `victories`.
    const Tracked listener;
    TestLevel level;
    // Members are initialised in the order of their declaration, so this reads Instance after
    // `level` has been built. Moving it above `level` would dereference Instance too early.
    LevelManager& match = *LevelManager::Instance;
    int victories = 0;
};

TEST_F(Match, TheLastHeartsSoundTheAlarm) {
    const SoundRecord record;
    // A match starts with 10 hearts, so nine losses leave one and the match is still open. The
    // first six losses go round the three cries twice; the last three, which leave 3, 2 and 1
    // hearts, have sounds of their own.
    for (int heart = 0; heart < 9; ++heart) match.HealthLose();
    EXPECT_EQ(record.Names(), (std::vector<std::string>{"Cry 1", "Cry 2", "Cry 3", "Cry 1", "Cry 2", "Cry 3", "Anger 8",
                                                        "Anger 9", "Anger 10"}));
}

/// The power of what the mixer sends out over the next fraction of a second, in decibels.
float Heard(float seconds) {
    // The cast cuts the product to whole frames before the channels multiply it, so the buffer
    // does not end in the middle of a frame.
    std::vector<float> stream(Voices::kChannels * static_cast<size_t>(seconds * Voices::kSampleRate));
    AudioManager::MixNext(stream);
    double power = 0;
    for (const float sample : stream) power += sample * sample;
    // This is the mean square in decibels. Twice the power adds about 3, so the tolerance of 1
    // used below would notice a second cry of equal strength.
    return static_cast<float>(10 * std::log10(power / stream.size()));
}

TEST_F(Match, HeartsLostTogetherCryOneAtATime) {
    AudioManager::OpenVirtualDevice();
    AudioManager::Play("Cry 3");
    const float alone = Heard(0.3f);
    AudioManager::OpenVirtualDevice();
    // Three losses pick Cry 1, Cry 2 and Cry 3 in turn, so the last one is the cry that was
    // measured alone.
    for (int heart = 0; heart < 3; ++heart) match.HealthLose();
    EXPECT_NEAR(Heard(0.3f), alone, 1) << "the third cry is heard as if it were alone";
    AudioManager::CloseDevice();
}

TEST_F(Match, ALostMatchStaysLost) {
    const int screens = UIManager::countUIOpen();
    // Two calls more than there are hearts: health has to stop at 0, and the surplus calls must
    // not open a second banner.
    for (int escape = 0; escape < 12; ++escape) match.HealthLose();
    match.Win();
    EXPECT_EQ(match.Config->Health, 0);
    EXPECT_EQ(victories, 0);
    EXPECT_EQ(UIManager::countUIOpen(), screens + 1);
    EXPECT_TRUE(UIManager::IsShowingUI(ScreenIds::UIGameOverBannerScreen));
}

TEST_F(Match, IsWonOnceAlsoInAReplayOfTheDuel) {
    Tickmanager::rollback = true;
    for (int escape = 0; escape < 12; ++escape) match.EnemyHealthLoose();
    // The match is already won by the enemy's lost hearts, so this second victory must not be
    // announced, and the heart lost after it must not count.
    match.Win();
    match.HealthLose();
    EXPECT_EQ(match.Health2, 0);
    EXPECT_EQ(match.Config->Health, 10);
    EXPECT_EQ(victories, 1);
}

TEST_F(Match, CannotBeWonOnTheWayOut) {
    LevelSceneManager::Load("Menu");
    // No frame runs after Load, so the call comes while the level is still being left.
    match.Win();
    EXPECT_EQ(victories, 0);
}

// A replay of the duel earns what the match earned.
TEST_F(Match, IncomeCountsDoubleAgainstTheBotAndAlsoInAReplay) {
    const int start = match.Config->Money;
    const Ref<Object> idleBot = Object::Create("Bot");
    idleBot->SetActive(false);
    Opponent::Instance = idleBot->Add<AI>();
    // With a bot as opponent, income doubles but spending does not: 15 adds 30 and -50 takes 50,
    // which makes -20. The later 100 counts once and brings the change to +80. The other side gets
    // 30 and then 100, which is +130.
    match.UpdateMoney(15);
    match.UpdateMoney(-50);
    match.UpdateMoney2(15);
    Opponent::Instance = nullptr;
    Tickmanager::rollback = true;
    match.UpdateMoney(100);
    match.UpdateMoney2(100);
    EXPECT_EQ(match.Config->Money, start + 80);
    EXPECT_EQ(match.Money2, start + 130);
}

TEST_F(Match, HiddenTapsActOnlyForADeveloper) {
    const int start = match.Config->Money;
    const auto enterMoneyTaps = [] {
        for (const int tap : {58, 47, -93, 58, 58, 47, -93, 47, -93, 58, 47, -93, 58})
            LevelStatusUI::Instance->DFJGKDFJGFF(tap);
    };
    enterMoneyTaps();
    EXPECT_EQ(match.Config->Money, start);

    // The level keeps running while the setting changes, so the setting has to be looked up when
    // the taps arrive and not when the level starts.
    Settings::Set("developer", true);
    enterMoneyTaps();
    enterMoneyTaps();
    EXPECT_EQ(match.Config->Money, start + 1000);
}

}  // namespace
}  // namespace redoubt
