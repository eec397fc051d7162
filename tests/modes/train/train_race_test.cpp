/*
 * Checks the train race both through its plain rules and through the manager that keeps it in the
 * saved state. The rule tests begin a race of their own and move its racers by hand. The manager
 * tests write into the stored race, then go through the calls the game makes: read, start, win,
 * update a frame, claim. A TestGame comes first in each test, since the configuration and the
 * state are reached through static calls.
 */
#include "modes/train/train_race.h"

#include <functional>
#include <set>

#include <gtest/gtest.h>

#include "app/boot/device_up_time_manager.h"
#include "app/game/game_manager.h"
#include "modes/train/train_mode_config.h"
#include "modes/train/train_mode_manager.h"
#include "state/game_state_manager.h"
#include "tests/support/test_game.h"

namespace redoubt {
namespace {

TEST(TrainRace, BotsCatchUpAndStopAtTheEndOrWithoutWagons) {
    TestGame game;
    // A copy, so that changing the probability below does not reach the shared configuration.
    TrainModeConfig config = TrainModeManager::GetConfig();
    const TimeSpan step = TimeSpan::FromSeconds(config.BotDataUpdateTimeInSeconds);
    for (const bool lucky : {true, false}) {
        config.ProgressProbability = lucky ? 1 : 0;
        TrainModeData race = TrainRace::Begin(config, {});
        TrainRace::MoveBots(race, config, step - TimeSpan::FromSeconds(1));
        // One second before the first step is due nothing may have moved: station 0 plus 3 wagons
        // is 3. A won step would make it 4 and a lost one 2.
        EXPECT_EQ(race.PlayersData[1].StationIndex + race.PlayersData[1].WagonsLeft, 3);

        TrainRace::MoveBots(race, config, TimeSpan::FromDays(9));
        EXPECT_EQ(race.PlayersData[1].StationIndex, lucky ? config.StationCount() - 1 : 0);
        EXPECT_EQ(race.PlayersData[1].WagonsLeft, lucky ? 3 : 0);
        // Lucky bots all stand at the last station, which leaves the player fifth. Unlucky ones
        // share station 0 with the player but have no wagons against 3, so the player is first.
        EXPECT_EQ(TrainRace::RankOf(race, 0), lucky ? 5 : 1);
    }
}

TEST(TrainRace, RanksByStationThenWagonsThenStarsThenOrder) {
    TestGame game;
    TrainModeData race = TrainRace::Begin(TrainModeManager::GetConfig(), {});
    for (const int racer : {0, 1, 2, 3})
        TrainRace::Advance(race.PlayersData[racer], racer == 1 ? 1 : racer == 0 ? 3 : 2);
    --race.PlayersData[0].WagonsLeft;
    std::vector<int> ranks;
    ranks.reserve(5);
    for (int racer = 0; racer < 5; ++racer) ranks.push_back(TrainRace::RankOf(race, racer));
    // Racers 0 to 3 share a station. Racer 0 has the most stars but one wagon fewer, so it comes
    // fourth; racer 1 has one star and comes third. Racers 2 and 3 are equal and keep their order.
    // Racer 4 never advanced and is last.
    EXPECT_EQ(ranks, (std::vector{4, 3, 1, 2, 5}));
}

TEST(TrainRace, OneThatEndedUnwatchedStillMovesItsBotsAndPaysOnce) {
    TestGame game;
    const TrainModeConfig& config = TrainModeManager::GetConfig();
    TrainModeData& race = TrainModeManager::GetPlayersData();
    race = TrainRace::Begin(config, DeviceUpTimeManager::Now() - TimeSpan::FromDays(2));
    for (int station = 0; station < config.StationCount(); ++station) TrainModeManager::PlayerWonLevel(3);
    const int before = GameManager::GetToken();
    TrainModeManager::ClaimReward();
    // The player has won every station, but the claim pays nothing until a frame update has caught
    // up with the two days that passed.
    EXPECT_EQ(GameManager::GetToken(), before);

    TrainModeManager::Instance->FrameUpdate();
    // Bots move by chance, so the test accepts either sign of movement: a station gained or all
    // wagons lost.
    EXPECT_TRUE(race.PlayersData[1].StationIndex > 0 || race.PlayersData[1].WagonsLeft == 0);
    TrainModeManager::ClaimReward();
    TrainModeManager::ClaimReward();
    // Two claims add the first prize once.
    EXPECT_EQ(GameManager::GetToken(), before + config.Rewards[0].TokenCount);
}

// A race in a damaged save or cloud copy that this game cannot run begins again, where each reader of it failed: the
// main menu's race panel first of all.
TEST(TrainRace, OneStoredSoThatItCannotRunBeginsAgain) {
    TestGame game;
    const TrainModeConfig& config = TrainModeManager::GetConfig();
    const TrainModeData whole = TrainRace::Begin(config, DeviceUpTimeManager::Now());
    // Each entry breaks one thing a race needs: the number of racers, the player in first place, a
    // full list of stars, or a station index within the line. StationCount() is one past the last
    // index.
    const std::function<void(TrainModeData&)> damages[] = {
        [](TrainModeData& race) { race.PlayersData.clear(); },
        [](TrainModeData& race) { race.PlayersData.pop_back(); },
        [](TrainModeData& race) { race.PlayersData.push_back(race.PlayersData.back()); },
        [](TrainModeData& race) { std::swap(race.PlayersData[0], race.PlayersData[1]); },
        [](TrainModeData& race) { race.PlayersData[2].Stars.pop_back(); },
        [&](TrainModeData& race) { race.PlayersData[0].StationIndex = config.StationCount(); },
        [](TrainModeData& race) { race.PlayersData[3].PreviousStationIndex = -1; },
    };
    int row = 0;
    for (const auto& damage : damages) {
        SCOPED_TRACE(row++);
        TrainModeData& race = GameStateManager::State->TrainModeData;
        race = whole;
        // The counter has already gone up, so the rows traced as 0, 2, 4 and 6 are tested as
        // finished races and the others as running ones. The damage comes after the state is set
        // and must be noticed in both.
        race.State = row % 2 == 0 ? TrainModeState::InProgress : TrainModeState::Finished;
        damage(race);
        EXPECT_EQ(TrainModeManager::GetPlayersData().State, TrainModeState::NotStarted);
        TrainModeManager::StartMode();
        EXPECT_TRUE(TrainRace::CanRun(TrainModeManager::GetPlayersData(), config));
        // In a new race all racers are level, and the tie goes to the player as the first in the
        // list.
        EXPECT_EQ(TrainModeManager::GetPlayerRank(), 1);
    }
    GameStateManager::State->TrainModeData = whole;
    EXPECT_EQ(TrainModeManager::GetPlayersData().State, TrainModeState::InProgress) << "a whole race goes on";
}

// Two rivals of one name could not be told apart on the map, nor from the player once one took a new player's name.
TEST(TrainRace, TheRacersOfARaceAllHaveDifferentNames) {
    TestGame game;
    for (int race = 0; race < 50; ++race) {
        // StartMode has to find no race under way, or the loop would look at the same names again.
        GameStateManager::State->TrainModeData.State = TrainModeState::NotStarted;
        TrainModeManager::StartMode();
        std::set<std::string> names;
        for (const TrainPlayerData& racer : TrainModeManager::GetPlayersData().PlayersData) names.insert(racer.Name);
        // The set drops repeated names, so it has the full size only if all of them differ.
        ASSERT_EQ(SizeOf(names), TrainModeConfig::kRacers) << "race " << race;
    }
}

}  // namespace
}  // namespace redoubt
