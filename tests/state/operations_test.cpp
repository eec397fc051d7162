/*
 * Checks the operations that change a player's record: lost waves, offer packs, gifts, game modes,
 * rewards, leaderboards, seasons and the economy. A test that needs a record builds a TestRecord,
 * whose constructor initialises GameStateManager in an empty home. The test then calls static
 * operations and reads the outcome through the record's arrow operator, which looks up the current
 * state at each use. Level, season and live event data are shared static state too, so the order
 * of the calls matters. Mode records can be null, and several tests turn on which operations
 * create them and which throw instead.
 */
#include <limits>

#include <gmock/gmock.h>

#include "app/boot/device_up_time_manager.h"
#include "app/events/event_manager.h"
#include "app/game/game_manager.h"
#include "app/resources/common_resource_manager.h"
#include "liveops/events/live_ops_data_manager.h"
#include "modes/conveyor/conveyor_mode_data.h"
#include "modes/duel/duel_season.h"
#include "modes/endless/endless_data.h"
#include "modes/endless/endless_mode_so.h"
#include "modes/endless/endless_turrets_so.h"
#include "state/economy/inflation_manager.h"
#include "state/json/json_dict.h"
#include "state/progress/game_progress_manager.h"
#include "state/progress/scene_manager_so.h"
#include "state/progress/season_order.h"
#include "store/catalogue/iap_manager.h"
#include "tests/state/test_record.h"

namespace redoubt {
namespace {

using testing::ElementsAre;
using testing::Field;
using Game = GameStateManager;
using Progress = GameProgressManager;

// A level keeps at most three lost waves. Waves 2, 5 and 7 fill the list, 9 overwrites the 2 in
// place, and after the second 5 the list still reads 9, 5, 7. Level 1 is counted apart and keeps
// its 4.
TEST(LostWaves, AFourthOfALevelReplacesItsFirst) {
    TestRecord record;
    Game::AddToLoseLevel(0, 1, 4);
    for (const int wave : {2, 5, 7, 9, 5}) Game::AddToLoseLevel(0, 3, wave);
    EXPECT_EQ(record->loseLevels, (std::vector<SeasonLevelWave>{{0, 1, 4}, {0, 3, 9}, {0, 3, 5}, {0, 3, 7}}));
    // Three of the four entries belong to level 3, so the one left is that of level 1.
    Game::ClearFromLevel(0, 3);
    EXPECT_EQ(record->loseLevels.size(), 1u);
}

// Small1 passes through the loop twice but makes one active pack, hence 2 and not 3. The reset
// takes Small1 out of the purchased list as well as the active one, while Starter stays in both.
TEST(OfferPacks, RunOnceEachAndOnlyOneTimePacksOutliveAReset) {
    TestRecord record;
    for (const OfferPackType type : {OfferPackType::Small1, OfferPackType::Starter, OfferPackType::Small1}) {
        Game::AddToActiveOfferPacks(type, 24);
        Game::AddToOfferPackPurchased(type);
    }
    EXPECT_EQ(record->ActiveOfferPacks.size(), 2u);
    Game::ResetActiveOfferPacks();
    EXPECT_THAT(record->ActiveOfferPacks, ElementsAre(Field(&ActiveOfferPack::Type, OfferPackType::Starter)));
    EXPECT_THAT(record->PurchasedOfferPacks, ElementsAre(OfferPackType::Starter));

    // The purchase of type 99 is recorded without an error. It is the reset that throws, since it
    // has to tell for a purchased type whether it is a one-time pack.
    Game::AddToOfferPackPurchased(static_cast<OfferPackType>(99));
    EXPECT_THROW(Game::ResetActiveOfferPacks(), DataError);
}

TEST(Gifts, StartTheirTimersOnTheUpTimeClock) {
    TestRecord record;
    // TestRecord has already initialised the manager once. The count of 1 below therefore also
    // shows that initialising again does not make one watched advertisement count twice.
    Game::InitializeGameStateManager();
    EventManager::Fire(EventKeys::ON_REWARDED_AD_WATCHED);
    EXPECT_EQ(record->videoAdWatched, 1);
    Game::ClaimAdvChest();
    EXPECT_EQ(record->videoAdWatched, 0);
    EXPECT_EQ(TimeSpan(record->NextAdvChestTimer) - DeviceUpTimeManager::Now(),
              TimeSpan::FromHours(IAPManager::AdvChestSetting().hoursToRecover));

    Game::ClaimDailyReward(true);
    Clock::Skip(3600);
    // The second claim leaves the timer of the first running: 24 hours less the 3600 seconds
    // skipped makes 23.
    Game::ClaimDailyReward(false);
    EXPECT_EQ(record->DailyRewardDay, 1);
    EXPECT_EQ(TimeSpan(record->NextDailyRewardTimer) - DeviceUpTimeManager::Now(), TimeSpan::FromHours(23));
}

TEST(Endless, GivesItsStarterCardsOnceAndKeepsBestWavesWhenLevelsAreAdded) {
    TestRecord record;
    // Setting a wave does not create the endless record; without AddEndless before it, the call
    // throws.
    EXPECT_THROW(Game::EndlessSetWave(0, 1), std::logic_error);
    Game::AddEndless();
    // Lists of one entry imitate a record saved when there were fewer levels and turrets. The
    // second AddEndless has to lengthen them with zeros and leave the 44 and the 2 alone.
    record->Endless->wave = {44};
    record->Endless->hangarTurrets = {2};
    Game::AddEndlessModeCards(ItemType::MG, -3);
    Game::AddEndlessModeCards(ItemType::Fire, -1);
    Game::AddEndless();
    // Wave 10 is below the best of 44, so it must not replace it.
    Game::EndlessSetWave(0, 10);

    EXPECT_EQ(record->Endless->wave.at(0), 44);
    EXPECT_EQ(record->Endless->wave.at(1), 0);
    EXPECT_THAT(record->Endless->hangarTurrets, ElementsAre(2, 0, 0, 0, 0));
    EXPECT_EQ(record->Endless->cards.size(), 4u);
    // Had the second AddEndless dealt the starter cards again, Cannon would have a higher count
    // here or the list more than four entries.
    EXPECT_EQ(record->Endless->cards.front(), (ModeCards{ItemType::Cannon, 1}));
}

TEST(Endless, ExperienceGainsOneLevelAtATimeAndLevelsMultiply) {
    TestRecord record;
    Game::AddEndless();
    Game::EndlessHangarAddLevel(0);
    // One point short of what level 1 needs, so the level must stay at 1.
    Game::EndlessHangarAddXp(0, CommonResourceManager::EndlessConfig()->weaponData->NeededXp(0, 1) - 1);
    EXPECT_EQ(record->Endless->hangarTurrets[0], 1);
    // With N points needed, the turret holds N - 1 + 100,001 = N + 100,000. One level costs N, and
    // the remaining 100,000 stay as experience instead of buying further levels in the same call.
    Game::EndlessHangarAddXp(0, 100'001);
    EXPECT_EQ(record->Endless->hangarTurrets[0], 2);
    EXPECT_EQ(record->Endless->turretsXp[0], 100'000);

    EXPECT_FLOAT_EQ(Game::EndlessHangarCalculate("MG", 10, 1, false), 13.0f / 11);
    EXPECT_FLOAT_EQ(Game::EndlessHangarCalculate("MG", 10, 0.5f, true), 0.25f);
    // An unknown turret name throws instead of yielding a neutral factor.
    EXPECT_THROW(Game::EndlessHangarCalculate("Catapult", 10, 1, false), std::out_of_range);
}

TEST(Endless, AScoreThatWasSentLeavesTheQueueOnce) {
    TestRecord record;
    Game::AddEndless();
    JsonDict request;
    request.Read(R"({"NewScore":"900","Time":"75","Wave":12})");
    Game::addToNotSubmittedScoreEndless(request);
    Game::addToNotSubmittedScoreEndless(request);
    // Two equal scores are queued and one removal takes away just one of them, so a score that was
    // reached twice is still sent twice.
    Game::removeFromNotSubmittedScoreEndless(request);
    // NewScore and Time arrive as strings and Wave as a number; the queue holds all three as
    // numbers.
    EXPECT_THAT(record->Endless->notSubmitted, ElementsAre(EndlessSetLeaderboardData{900, 75, 12}));
}

TEST(ModeRecords, AreMadeOnce) {
    TestRecord record;
    // One live event with three levels, which is why its new record below has three milestones,
    // each starting at -1.
    LiveOpsDataManager::data = {{.eventId = 8, .levels = std::vector<EventLevel>(3)}};
    for (int visit = 0; visit < 2; ++visit) {
        Game::AddNewEvent();
        Game::AddDuel();
        Game::addToMMR(2);
    }
    // The next line indexes the list, so a wrong size has to stop the test here.
    ASSERT_EQ(record->EventList.size(), 1u);
    EXPECT_THAT(record->EventList[0].lastMilestoneAchieved, ElementsAre(-1, -1, -1));
    EXPECT_EQ(record->Duel->mmr, 4);
    // The second visit kept the first duel record, giving 2 + 2 = 4. Taking 10 away would make -6,
    // and the rating stops at 0.
    Game::addToMMR(-10);
    EXPECT_EQ(record->Duel->mmr, 0);
}

TEST(Rewards, ReachModesThatWereNeverEntered) {
    TestRecord record;
    // AddEndless was not called: the reward itself has to create the endless record before it can
    // pay into it.
    Game::AddReward(Game::SelectRewardLeaderboard(2, Game::EndlessLeaderboardReward()).at(0));
    EXPECT_EQ(record->Endless->Money, 15000);

    Game::AddReward({RewardType::softCurrencyConveyorMode, 30});
    EXPECT_EQ(record->ConveyorMode->Money, SceneManagerSO::Get().ConveyorMode.InitMoney + 30);
    // Back to null, so that the next reward again meets a mode without a record and the earlier
    // one cannot help it.
    record->ConveyorMode = nullptr;
    Game::AddReward({RewardType::extraPowerupConveyormode, 2, ItemType::MG});
    EXPECT_EQ(record->ConveyorMode->cards.at(0).count, 7);
    record->ConveyorMode = nullptr;
    Game::AddReward({RewardType::newCard, 0, ItemType::Mortar});
    EXPECT_THAT(record->ConveyorMode->unlockedItems, ElementsAre(ItemType::Mortar));

    Game::AddReward({.rewardType = RewardType::extraPowerup, .intParameter = 3, .extraPowerName = PowerUpType::Hero});
    // The power is stored under its own text key, which differs from the enumerator's name Hero.
    EXPECT_EQ(record->ExtraPowers.At("ExoergicExtraPower").Count, 3);
}

TEST(Leaderboards, AreRememberedOnceAndFoundByKind) {
    TestRecord record;
    Game::AddToLeaderboard(LeaderboardType::CLASSIC_LIVEOPS, "50", {});
    Game::AddToLeaderboardLoop(LeaderboardType::ENDLESS_MODE, "50", {});
    Game::AddToLeaderboardLoop(LeaderboardType::ENDLESS_MODE, "50", {});
    EXPECT_EQ(record->leaderboards.size(), 2u);
    EXPECT_EQ(Game::FindLeaderboard("50", LeaderboardTypes::Event, false), 0);
    // No board has the id 51. With false as last argument the kind alone decides and the endless
    // board at index 1 is found; with true the id must match as well, and the answer is -1.
    EXPECT_EQ(Game::FindLeaderboard("51", LeaderboardTypes::Endless, false), 1);
    EXPECT_EQ(Game::FindLeaderboard("51", LeaderboardTypes::Endless, true), -1);
    EXPECT_TRUE(Game::SelectRewardLeaderboard(6, Game::EndlessLeaderboardReward()).empty());
}

TEST(StoredWaves, BelongToTheirLevel) {
    TestRecord record;
    GameManager::CurrentLevel = 4;
    Game::AddOrUpdateWaveState({.WaveIndex = 3});
    GameManager::CurrentLevel = 5;
    // The removal at level 5 must not touch the wave stored at level 4, which is read back at the
    // end.
    Game::RemoveCurrentWaveState();
    EXPECT_EQ(Game::GetCurrentStoredWaveState(), nullptr);
    GameManager::CurrentLevel = 4;
    EXPECT_EQ(Game::GetCurrentStoredWaveState()->WaveIndex, 3);
}

TEST(Progress, KeepsTheBestStarsAndCountsThroughTheSeasons) {
    TestRecord record;
    EXPECT_EQ(Progress::GetLastLevelName(), "Level-001");
    // The third value is the number of stars held before the call: 0, then 2, then 3. The second
    // is true while the stars rise, so a result of 1 after 3 improves nothing and the 3 stay.
    EXPECT_EQ(Progress::UpdateStarList(0, 2), (LevelFinishedInfo{true, true, 0, true}));
    EXPECT_EQ(Progress::UpdateStarList(0, 3), (LevelFinishedInfo{false, true, 2, false}));
    EXPECT_EQ(Progress::UpdateStarList(0, 1), (LevelFinishedInfo{false, false, 3, false}));

    GameManager::SetCurrentSeason(1);
    // Season 1 has no record yet. Reading its money gives 0, but adding to it throws until the
    // season is added.
    EXPECT_EQ(Progress::CurrentMoney(), 0);
    EXPECT_THROW(Progress::AddMoney(1), std::logic_error);
    Progress::AddNewSeasonAndSave();
    for (int level = 0; level < 5; ++level) Progress::UpdateStarList(level, 1);
    // Level names run on through the seasons. Five levels of the second season are finished, so
    // its sixth is next, and 20 + 6 gives 026.
    EXPECT_EQ(Progress::GetLastLevelName(), "Level-026");
    // Three stars from the first season and five times one from the second.
    EXPECT_EQ(Progress::TotalStarCount(), 8);
    EXPECT_EQ(record->SoftCurrency, record->Seasons[0].Money + record->Seasons[1].Money);
}

TEST(Progress, ANewSeasonsMoneyKeepsAWalletAtItsLimitThere) {
    TestRecord record;
    record->SoftCurrency = std::numeric_limits<int>::max();
    Progress::AddNewSeasonAndSave();
    EXPECT_GT(record->Seasons.back().Money, 0);
    // The new season brings money of its own, yet the wallet stays at the largest int instead of
    // overflowing.
    EXPECT_EQ(record->SoftCurrency, std::numeric_limits<int>::max());
}

TEST(Progress, TheConveyorHangarUnlocksCardsAndKeepsNoStars) {
    TestRecord record;
    Game::AddConveyorMode();
    GameManager::SetCurrentSeason(SeasonNumbers::kConveyorMode);
    // The conveyor record starts with no upgrade bought for Cannon, so two purchases step through
    // Cannon2 and Cannon3, each unlocking its card.
    record->ConveyorMode->HangarTurrets.Set("Cannon", {0});
    Progress::BuyTurretUpgrade("Cannon");
    Progress::BuyTurretUpgrade("Cannon");
    EXPECT_THAT(record->ConveyorMode->unlockedItems, ElementsAre(ItemType::Cannon2, ItemType::Cannon3));
    EXPECT_EQ(Progress::UpdateStarList(0, 3), LevelFinishedInfo());
    EXPECT_FALSE(Progress::IsCurrentsSeasonHasAnyLevelStar());

    EXPECT_THROW(Progress::BuyTurretSubUpgrade("Cannon", 3), std::out_of_range);
    EXPECT_THROW(Progress::BuyPowerUpUpgrade("Catapult"), std::out_of_range);
    // Buying for an unknown name throws, while asking for its upgrades answers -1.
    EXPECT_EQ(Progress::GetHangarPowerUpUpgrades("Catapult"), -1);
}

TEST(Progress, TheAlternativeOrderBringsTheFourthSeasonForward) {
    EXPECT_THAT(InPlayOrder(std::vector{0, 1, 2, 3, 4}, true), ElementsAre(0, 3, 1, 2, 4));
    // Without a fourth season there is nothing to bring forward, and the order stays as given.
    EXPECT_THAT(InPlayOrder(std::vector{0, 1, 2}, true), ElementsAre(0, 1, 2));
}

TEST(Economy, ConvertsBalancesBothWays) {
    TestRecord record;
    // Money is spread over seasons, purchases and spending, so the conversion has to deal with
    // every part of a balance.
    record->Seasons = {{.Money = 100, .SpentMoney = 40}, {.Money = 50}};
    record->PurchasedMoney = 31;
    record->SpentMoney = 10;
    record->Token = 23;
    record->PurchasedToken = 5;
    record->SpentToken = 1;
    const InflatableInt price{10, 4, true};
    EXPECT_EQ(price, 10);

    ConvertBalances(*Game::State, "b");
    EXPECT_EQ(GameManager::GetMoney(), 181);
    EXPECT_EQ(GameManager::GetToken(), 5);
    // The same const object read 10 before: the price is worked out when it is compared, by the
    // economy then in force.
    EXPECT_EQ(price, 8);

    // The way back starts from the converted balances, not from those at the top: 181 money
    // becomes 90 and 5 tokens become 25.
    ConvertBalances(*Game::State, "default");
    EXPECT_EQ(GameManager::GetMoney(), 90);
    EXPECT_EQ(GameManager::GetToken(), 25);
}

}  // namespace
}  // namespace redoubt
