/*
 * Checks which analytics events are logged, with what parameters, and which services they reach.
 * The tests read two outlets: the queue for our server, through TakeQueued, and the report files
 * of the other services, through Report. Each test empties the queue first, so that what it
 * compares comes from its own calls.
 */
#include <gtest/gtest.h>

#include "app/analytics/log_manager.h"
#include "app/backend/backend_services_manager.h"
#include "app/game/game_manager.h"
#include "base/strings.h"
#include "state/game_state_manager.h"
#include "tests/support/test_game.h"

namespace redoubt {
namespace {

using Lines = std::vector<std::string>;

// A service that has reported nothing has no file, which reads as empty text here instead of
// failing.
std::string Report(const TestHome& home, const std::string& service) {
    const std::filesystem::path file = home.Path() / "reports" / service;
    return std::filesystem::exists(file) ? ReadFile(file) : "";
}

/// Empties the queue for our server, and gives each event as its name and parameters.
Lines TakeQueued() {
    Lines lines;
    for (const LogEventData& event : GameStateManager::UnsentLogs())
        lines.push_back(event.EventName + event.Parameters);
    GameStateManager::RemoveUnsentEventLogs(GameStateManager::CountOfUnsentLogs());
    return lines;
}

TEST(Analytics, WhatComesBeforeTheBackendIsQueuedForOurServerAndForCrashReports) {
    const TestGame game([] {
        // Logs one message more than the queue holds, so the oldest, step 0, has to give way while
        // the later ones keep their order.
        for (size_t step = 0; step < BackendServicesManager::kMostQueued + 1; ++step) {
            BackendServicesManager::LogToCrashReports("step " + std::to_string(step) + ".");
        }
    });
    const std::string crashes = Report(game, "crashes");
    EXPECT_FALSE(Contains(crashes, "step 0."));
    EXPECT_LT(crashes.find("step 198."), crashes.find("step 199."));

    TakeQueued();
    // With the backend not ready, the deep link reaches our queue but not the analytics report;
    // the next event, logged once it is ready, reaches both.
    BackendServicesManager::IsReady = false;
    LogManager::LogDeepLink("");
    BackendServicesManager::IsReady = true;
    LogManager::InterAd();
    EXPECT_EQ(TakeQueued(), (Lines{R"(DeepLink{"id":"None"})", "inter_ad"}));
    EXPECT_FALSE(Contains(Report(game, "analytics"), "DeepLink"));
    EXPECT_TRUE(Contains(Report(game, "analytics"), "inter_ad"));
}

TEST(Analytics, AVictoryReportsTheBalancesAndOnlyMilestoneLevelsByNumber) {
    const TestGame game;
    GameStateManager::State->Seasons.at(0).Money = 70;
    TakeQueued();

    // Levels count from zero here and from one in the events, so 14 is reported as Level-015.
    GameManager::CurrentLevel = 14;
    LogManager::LevelVictory(2);
    const Lines events = TakeQueued();
    ASSERT_EQ(events.size(), 3);
    EXPECT_EQ(events[0], R"(level_victory{"level_name":"Level-015","level_stars":"2"})");
    EXPECT_TRUE(Contains(events[1], R"("SoftCurrency_0":"70","SoftCurrency_1":"0")"));
    EXPECT_EQ(events[2], "level_victory_15");

    // This is level 11, which is no milestone: the event with the number in its name is left out,
    // and two of the three remain.
    GameManager::CurrentLevel = 10;
    LogManager::LevelVictory(2);
    EXPECT_EQ(TakeQueued().size(), 2);
}

TEST(Analytics, EventsWaitForTheirOccasion) {
    const TestGame game;
    TakeQueued();
    LogManager::GameOver();
    LogManager::EndlessLevelEnd();
    LogManager::SeasonFinished();
    LogManager::SeasonFullStar();
    LogManager::PurchaseDetails({"pack", 1.99, "USD"});
    // A count of 35 is no first purchase, and the user property gives it as 20, a coarser figure
    // than the count itself.
    GameStateManager::State->PurchaseCount = 35;
    LogManager::FirstPurchase();
    LogManager::SetPurchaseCountUserProperty();
    EXPECT_EQ(TakeQueued(), Lines{});
    EXPECT_FALSE(Contains(Report(game, "analytics"), "purchase_details"));
    EXPECT_TRUE(Contains(Report(game, "analytics"), R"("property":"purchase_count","value":"20")"));

    // The first purchase is logged while the count is still zero, so the call has to come before
    // the purchase is counted.
    GameStateManager::State->PurchaseCount = 0;
    LogManager::FirstPurchase();
    EXPECT_EQ(TakeQueued(), Lines{"first_purchase"});
    EXPECT_TRUE(Contains(Report(game, "attribution"), "first_purchase"));
    EXPECT_TRUE(Contains(Report(game, "social"), "first_purchase"));
}

}  // namespace
}  // namespace redoubt
