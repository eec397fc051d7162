// The game with the real local server, in what no journey reaches.
#include <gmock/gmock.h>

#include "app/game/game_manager.h"
#include "app/screens/ui_manager.h"
#include "base/log.h"
#include "engine/text/label.h"
#include "engine/text/text_input.h"
#include "engine/ui/button.h"
#include "liveops/events/live_ops_data_manager.h"
#include "modes/conveyor/events/conveyor_liveops_manager.h"
#include "modes/endless/endless_data.h"
#include "online/leaderboards/leaderboard_manager.h"
#include "online/leaderboards/leaderboard_record.h"
#include "online/leaderboards/leaderboard_tabs.h"
#include "online/profile/name_dialog.h"
#include "online/profile/profile_manager.h"
#include "online/profile/user_profile_data.h"
#include "online/requests/log_requests.h"
#include "online/support/catch_exception_handler.h"
#include "online/support/support_desk_manager.h"
#include "platform/network/http.h"
#include "platform/storage/data_folder.h"
#include "state/game_state_manager.h"
#include "state/save/saving_system.h"
#include "tests/support/expected_errors.h"
#include "tests/support/test_game.h"
#include "tools/local_server/local_server.h"

namespace redoubt {
namespace {

class Online : public testing::Test {
protected:
    void SetUp() override {
        const Json settings = LocalServer::Start(_game / "server");
        for (const auto& [key, value] : settings.AsObject()) Settings::Set(key, value);
        ProfileManager::ForceSetUser();
        Settle();
    }

    static void Settle() {
        while (Http::IsBusy()) Http::Update(5);
    }

    static void AddRival(const std::string& name, int score) {
        LocalServer::Call(
            "SetUser",
            Json::Members{{"User_ID", name}, {"Device_ID", ""}, {"Level", 1}, {"Avatar_ID", 0}, {"UserName", name}});
        LocalServer::Call(
            "AddOrUpdateLeaderboard",
            Json::Members{{"LeaderboardType", "Endless"}, {"EventId", -1}, {"User_Id", name}, {"NewScore", score}});
    }

    static std::vector<std::string> RanksIn(const std::string& viewTemplate) {
        const auto view = Template<LeaderboardView>::Load(viewTemplate)
                              .Create(UIManager::GetScreenParent(ScreenLocationTypes::PopUp));
        view->SendRequest();
        view->SendRequest();  // The first answers must not add their lines too.
        Settle();
        std::vector<std::string> ranks;
        for (const auto& line : view->Host().GetAllInChildren<LeaderboardRecord>())
            ranks.push_back(line->Host().Find("Index")->Get<Label>()->Text());
        return ranks;
    }

private:
    TestGame _game;
};

TEST_F(Online, TheSmallViewsShowThePlayerAndTheirNeighbours) {
    for (int rival = 1; rival <= 12; ++rival) AddRival(fmt::format("rival {}", rival), 100 * rival);
    EXPECT_THAT(RanksIn("online/leaderboard_self_tab"), testing::IsEmpty());

    LeaderboardManager::PostScore(LeaderboardTypes::Endless, kCurrentEndlessBoard, {.newScore = 50});
    Settle();
    EXPECT_THAT(RanksIn("online/leaderboard_mini_tab"), testing::ElementsAre("13"));
    EXPECT_THAT(RanksIn("online/leaderboard_self_tab"),
                testing::ElementsAre("3", "4", "5", "6", "7", "8", "9", "10", "11", "12", "13"));
}

TEST_F(Online, AnEventThatIsNoLongerListedPaysItsPrize) {
    GameStateManager::AddToLeaderboard(LeaderboardType::CLASSIC_LIVEOPS, "987654",
                                       {{1, {{RewardType::hardCurrency, 90}}}});
    LeaderboardManager::PostScore(LeaderboardTypes::Event, "987654", {.newScore = 5});
    Settle();
    const int before = GameStateManager::State->Token;
    ProfileManager::GetProfile();
    TestGame::RunUntil([] {
        Settle();
        return GameStateManager::State->leaderboards.empty();
    });
    EXPECT_EQ(GameStateManager::State->Token, before + 90);
}

TEST_F(Online, ABeltEventsBoardAddsUpWhatEachPlayCounts) {
    const auto total = [] {
        Settle();
        const Json mine = LocalServer::Call(
            "GetUserScoreLeaderboard",
            Json::Members{{"LeaderboardType", "Event"}, {"EventId", 77}, {"UserId", ProfileManager::UserId()}});
        const Json* record = mine.Find("UserData");
        return record ? Json::Parse(record->AsString()).At("UserScore").At("Score").AsNumber() : -1;
    };
    const auto play = [](EventObjectiveType objective) {
        LiveOpsDataManager::data = {
            {.eventId = 77, .levels = {{0, objective}}, .progType = EventProgressionType::Leaderboard}};
        GameManager::SetCurrentSeason(SeasonNumbers::kBeltEvent);
        GameManager::SetCurrentEventIndex(0);
        GameManager::CurrentLevel = 0;
    };

    // Left before the first wave: nothing, but the player is on the board.
    play(EventObjectiveType::None);
    ConveyorLiveopsManager::PostScore(-1, 3);
    EXPECT_EQ(total(), 0);
    ConveyorLiveopsManager::PostScore(12, 300);
    EXPECT_EQ(total(), 12);
    play(EventObjectiveType::HiddenObject);
    ConveyorLiveopsManager::collectedLeprechaun = 4;
    ConveyorLiveopsManager::PostScore(5, 100);
    EXPECT_EQ(total(), 16);
}

TEST_F(Online, TheServerTakesLongLogs) {
    GameStateManager::State->UnsentPurchases.assign(1000, "a_small_pack");
    GameStateManager::AddLogEvent({"Victory", R"({"level": 3})"});
    std::make_shared<LogPurchasesRequestHandler>()->Execute();
    std::make_shared<LogEventsRequestHandler>()->Execute();
    Settle();
    EXPECT_TRUE(GameStateManager::State->UnsentPurchases.empty());
    EXPECT_FALSE(GameStateManager::HasAnyLogEvent());
}

TEST(Profile, ADamagedFileIsKeptAsideAndBegunAnew) {
    const TestGame game([] { DataFolder::Write(SavingSystem::kProfileFile, "noise"); });
    EXPECT_TRUE(DataFolder::Has("UserProfileData.damaged-1"));
    EXPECT_THAT(SavingSystem::Load(SavingSystem::kProfileFile),
                testing::MatchesRegex(
                    R"(\{"Id":0,"UserID":".{36}","AvatarID":0,"UserName":"Player_[0-9]{5}","ShortID":null,)"
                    R"("IsChanged":true,"IsReferralUsed":false,"ReferralCodeUsed":0,"ReferralCodeUsedCount":0\})"));
}

TEST(Profile, ADefaultNameHasFiveDigits) {
    EXPECT_EQ(DefaultPlayerName(42), "Player_00042");
    EXPECT_EQ(DefaultPlayerName(63'871'761'600), "Player_61600");
}

TEST(Profile, TheNameDialogAnswersAndGoes) {
    const TestGame game;
    std::string name;
    const auto dialog = Template<NameDialog>::Load("online/name_dialog").Create();
    dialog->Show("Who are you?", [&](const std::string& typed) { name = typed; });
    dialog->Host().GetInChildren<TextInput>()->SetText(" Ana");
    dialog->Host().Find("Ok")->Get<Button>()->Press();
    RunFrames(1);
    EXPECT_EQ(name, " Ana");
    EXPECT_FALSE(dialog);
}

TEST(Support, TheDeskOpensAfterAWhileAndEachErrorIsKeptOnce) {
    const TestGame game;
    for (const char* message : {"first", "second", "first"}) Log::Error("{}", message);
    Log::Warning("no error");
    TakeLoggedErrors();
    EXPECT_EQ(CatchExceptionHandler::GetLogs(), "first--second");

    const auto askForHelp = [&] {
        SupportDeskManager::ShowFaq({});
        return exists(game / "reports/support");
    };
    EXPECT_FALSE(askForHelp());
    RunSeconds(4);
    EXPECT_TRUE(askForHelp());
}

}  // namespace
}  // namespace redoubt
