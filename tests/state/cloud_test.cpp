/*
 * Tests the copy of the game state that is kept in a cloud folder: which of two states is further
 * along, what is uploaded, and what happens when the copy is damaged or out of reach. The
 * fixture's folder takes the cloud's place, and the copy is one file in it. TestGame is given a
 * function that sets up the folder before the game looks for a copy, and events or CloudManager
 * calls then cause the uploads.
 */
#include <gtest/gtest.h>

#include "app/events/event_manager.h"
#include "app/screens/ui_manager.h"
#include "platform/storage/preferences.h"
#include "state/cloud/cloud_backends.h"
#include "state/cloud/cloud_manager.h"
#include "state/game_state_manager.h"
#include "state/save/record_text.h"
#include "tests/support/test_game.h"

namespace redoubt {
namespace {

class Cloud : public testing::Test {
protected:
    void UseFolder() const { Settings::Set("cloud_folder", _folder.Path().string()); }
    std::filesystem::path Copy() const { return _folder.Path() / "game-data"; }

    TemporaryFolder _folder;
};

TEST_F(Cloud, ACopyIsFurtherAlongBySeasonsAndThenByLevels) {
    // Each number is a count of levels for one season, with one star per level.
    const auto withLevels = [](std::initializer_list<int> seasons) {
        auto state = std::make_shared<GameState>();
        for (const int levels : seasons) state->Seasons.emplace_back().LevelStars.assign(levels, 1);
        return state;
    };
    EXPECT_TRUE(IsFurtherAlong(*withLevels({1, 0}), *withLevels({20})));
    // With as many seasons on both sides, the last one decides: 12 beats 11, although the totals
    // are 13 and 31. Below, 12 against 12 is no lead, whatever the first season holds.
    EXPECT_TRUE(IsFurtherAlong(*withLevels({1, 12}), *withLevels({20, 11})));
    EXPECT_FALSE(IsFurtherAlong(*withLevels({20, 12}), *withLevels({1, 12})));
    EXPECT_FALSE(IsFurtherAlong(*withLevels({}), *withLevels({0})));
}

TEST_F(Cloud, ACopyThatIsNoRecordCountsAsNoneAndUploadsBegin) {
    TestGame game([&] {
        UseFolder();
        WriteFile(Copy(), "{\"Seasons\":");
    });
    // An energy change makes the game save, which replaces the broken copy.
    EventManager::Fire(EventKeys::ON_ENERGY_CHANGED);
    EXPECT_EQ(ParseRecord(ReadFile(Copy()))->UserID, GameStateManager::State->UserID);
}

TEST_F(Cloud, TheCopyHidesThePlayersKeyAndGivesItBackOnAnotherDevice) {
    TestGame game([&] { UseFolder(); });
    const std::string key = GameStateManager::State->PlayerKey;
    EventManager::Fire(EventKeys::ON_ENERGY_CHANGED);
    const std::string text = ReadFile(Copy());
    EXPECT_EQ(text.find(key), std::string::npos);

    const std::shared_ptr<GameState> copy = ParseRecord(text);
    const std::string hidden = copy->PlayerKey;
    OpenPlayerKey(*copy);
    EXPECT_EQ(copy->PlayerKey, key);
    // Not the cipher's text at all, and damage in its first block, which still decrypts, but into no key.
    std::string damaged = hidden;
    // Changes one digit but keeps the text well formed, so it is not refused for its form.
    damaged[0] = damaged[0] == '0' ? '1' : '0';
    for (const std::string& unreadable : {std::string("0f0f"), damaged}) {
        copy->PlayerKey = unreadable;
        OpenPlayerKey(*copy);
        EXPECT_EQ(copy->PlayerKey, "") << unreadable;
    }
}

TEST_F(Cloud, ACopyThatIsOutOfReachIsNeitherOverwrittenNorTakenAsDeleted) {
    TestGame game([&] {
        UseFolder();
        // Puts a directory in the copy's place: something is there, but it cannot be read.
        WriteFile(Copy() / "in-the-way", "");
    });
    const std::string player = GameStateManager::State->UserID;
    CloudManager::DeletAccount();
    EXPECT_EQ(GameStateManager::State->UserID, player);
    EXPECT_TRUE(UIManager::IsShowingUI(ScreenIds::UIBasicDialogPopUp));

    std::filesystem::remove_all(Copy());
    // The path is free again, but the cloud was never read successfully, so saving still holds
    // back. Only after signing in again does an upload begin.
    CloudManager::Save();
    EXPECT_FALSE(std::filesystem::exists(Copy()));
    CloudManager::ManuallyAuthenticate();
    CloudManager::Save();
    EXPECT_TRUE(std::filesystem::exists(Copy()));

    CloudManager::DeletAccount();
    // A save after the deletion must not bring the copy back.
    CloudManager::Save();
    EXPECT_FALSE(std::filesystem::exists(Copy()));
}

TEST_F(Cloud, WithoutOneDeletingTheAccountStillClearsTheDevice) {
    // UseFolder is not called, so this game has no cloud.
    TestGame game;
    EXPECT_FALSE(CloudManager::IsInitialized());
    const std::string player = GameStateManager::State->UserID;
    Preferences::SetInt("seen", 1);
    CloudManager::DeletAccount();
    EXPECT_NE(GameStateManager::State->UserID, player);
    EXPECT_FALSE(Preferences::HasKey("seen"));
    EXPECT_TRUE(Application::IsRestartRequested());
}

TEST_F(Cloud, TheKeyValueStoreGivesBackWhatItWasGiven) {
    TestHome home;
    UseFolder();
    IOSCloud cloud;
    cloud.Save(R"({"Token":3})");
    int tokens = 0;
    // Only the third callback receives a state. It runs before Initialize returns, as the next
    // line already reads the result.
    cloud.Initialize({[] {}, [] {}, [&](const auto& state) { tokens = state->Token; }});
    EXPECT_EQ(tokens, 3);
}

}  // namespace
}  // namespace redoubt
