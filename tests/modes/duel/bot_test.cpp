/*
 * Tests the duel bot in two ways: its forecasts and its hangar are called directly with plain
 * numbers, while its conduct in a match is watched in a loaded duel. StartQuietDuel loads that
 * duel and stops the waves, after which a test spawns enemies or builds turrets itself and looks
 * at the resulting lists, health and money. The match lives in singletons and statics, so a
 * TestGame has to be alive and loading has to be over before they are used.
 */
#include <gtest/gtest.h>

#include "app/game/game_manager.h"
#include "app/scenes/level_scene_manager.h"
#include "combat/cell_menus/empty_cell_context_menu.h"
#include "combat/cell_menus/turret_cell_context_menu.h"
#include "combat/power_ups/power_up_context_menu.h"
#include "combat/power_ups/power_up_so.h"
#include "combat/power_ups/power_up_status_ui.h"
#include "combat/power_ups/power_up_timer.h"
#include "combat/turrets/turret_cell.h"
#include "combat/turrets/turret_so.h"
#include "combat/upgrades/base_turret_upgrade.h"
#include "engine/scene/scene.h"
#include "level/board/empty_cell.h"
#include "level/board/path_cell.h"
#include "level/clock/tickmanager.h"
#include "level/enemies/enemy_ecs.h"
#include "level/match/level_manager.h"
#include "level/waves/wave_spawner.h"
#include "modes/duel/bot/forecast.h"
#include "modes/duel/lobby/find_opp.h"
#include "records/wave.h"
#include "state/game_state_manager.h"
#include "tests/support/test_game.h"

namespace redoubt {
namespace {

/// A duel against the bot, loaded, with no wave coming: the test sends what it needs.
void StartQuietDuel() {
    GameStateManager::AddDuel();
    GameManager::SetCurrentSeason(SeasonNumbers::kDuel);
    LevelSceneManager::Load("Duel-001");
    // Loading goes on over several frames, so this waits for the bot as well as for the end of
    // loading. Only then is the spawner reached through its Instance and stopped.
    TestGame::RunUntil([] { return AI::Instance && !LevelSceneManager::IsLoading(); });
    WaveSpawner::Instance->IsStop = 1;
}

TEST(DuelBot, ForeseesWhetherItsGunsHold) {
    // At speed 1 an enemy spends a time of 4 on this road, enough for about 4 shots of 10. A
    // health of 30 is manageable at intervals of 3, but not when the next enemy comes after 1. A
    // health of 40 would need every shot to count, so it is taken as lost until a second gun
    // helps.
    const Forecast::Gun gun{.road = 4, .damage = 10, .reload = 1};
    EXPECT_TRUE(Forecast::KillsAll({gun}, {.count = 10, .health = 30, .speed = 1, .interval = 3}));
    EXPECT_FALSE(Forecast::KillsAll({gun}, {.count = 10, .health = 30, .speed = 1, .interval = 1})) << "too dense";
    EXPECT_FALSE(Forecast::KillsAll({gun}, {.count = 1, .health = 40, .speed = 1})) << "some damage is wasted";
    EXPECT_TRUE(Forecast::KillsAll({gun, gun}, {.count = 1, .health = 40, .speed = 1}));
    // A gun that covers no road kills nothing, even with 99 damage against a health of 1.
    EXPECT_FALSE(Forecast::KillsAll({{.road = 0, .damage = 99, .pierces = true}}, {.count = 1, .health = 1}));
}

TEST(DuelBot, AnswersArmourWithCannons) {
    const auto against = [](int jeeps) {
        return Forecast::AnswerTo(
            {.Attacks = {{.EnemyType = EnemyType::Jeep, .Count = jeeps}, {.EnemyType = EnemyType::Maus, .Count = 1}}});
    };
    // The two counts fix the turning point: one Maus beside 17 jeeps still calls for cannons, and
    // one more jeep tips the answer to machine guns.
    EXPECT_EQ(against(17), Towers::Cannon);
    EXPECT_EQ(against(18), Towers::Mg);
}

TEST(DuelBot, OwnsMoreAsTheRatingRises) {
    // Each rating comes with the levels of the Snipers owned. Ratings 9 and 10 mark where the
    // first appears; at 9 the entry must already exist with an empty list, because the result of
    // Find is dereferenced.
    const std::vector<std::pair<int, std::vector<int>>> snipers{{9, {}}, {10, {0}}, {139, {4, 4, 3}}, {900, {5, 5, 5}}};
    for (const auto& [rating, levels] : snipers) EXPECT_EQ(*BotHangarFor(rating).Find("Sniper"), levels) << rating;
}

TEST(DuelBot, SendsAnEscapingEnemyBackOnlyWhileThePortalIsCharged) {
    const TestGame game;
    StartQuietDuel();
    const EnemySpawn jeep{.type = EnemyType::Jeep, .wayPointIndex = 1, .defaultDamage = 5, .isPlayer1 = false};
    const auto first = EnemyECS::SpawnEnemy(jeep);
    PowerUpStatusUI::Instance->GetPowerupTimerByName("Teleport")->ActiveMe();
    // Leaving the list marks the first escape. The portal is charged, so a new enemy with the same
    // health takes its place and Health2 stays at 10. The second escape finds the charge spent and
    // costs one health.
    TestGame::RunUntil([&] { return !first->IsListed(); });

    ASSERT_EQ(EnemyECS::enemyList2.size(), 1u);
    // NOLINTNEXTLINE(performance-unnecessary-copy-initialization): it outlives its place in the list.
    const auto returned = EnemyECS::enemyList2[0];
    EXPECT_EQ(returned->health, first->health);
    EXPECT_EQ(LevelManager::Instance->Health2, 10);
    TestGame::RunUntil([&] { return !returned->IsListed(); });
    EXPECT_EQ(LevelManager::Instance->Health2, 9);
}

// The bot places its power-ups through the player's menu, which the player may have open on a road of their own.
TEST(DuelBot, LeavesThePlayersPowerUpMenuOpenWhereItWasButNoLongerCharged) {
    const TestGame game;
    StartQuietDuel();
    PowerUpContextMenu& menu = *PowerUpContextMenu::Instance;
    const auto buttons = Scene::FindAll<PowerUpContextMenuBtn>(Search::All);
    // A button may have no config, so that is tested before its name is read.
    const auto teleport = std::ranges::find_if(
        buttons, [](const auto& button) { return button->Config() && button->Config()->Name() == "Teleport"; });
    ASSERT_TRUE(teleport != buttons.end() && (*teleport)->IsAvailable());
    // The cover is the visible sign of the charge: hidden while the power-up is ready, shown once
    // it is spent.
    const Ref<Object> cover = (*teleport)->Host().Find("Cover");
    PowerUpStatusUI::Instance->GetPowerupTimerByName("Teleport")->ActiveMe();
    // The road cell with the greatest y stands for the player's choice. It is kept so that the
    // menu's Cell can be compared with it after the bot has used the same menu.
    const auto highest =
        std::ranges::max(PathCell::AvailablePaths, {}, [](const auto& cell) { return cell->Center().y; });
    menu.Open(highest);
    ASSERT_FALSE(cover->IsActive()) << "charged";

    const EnemySpawn jeep{.type = EnemyType::Jeep, .wayPointIndex = 1, .defaultDamage = 5, .isPlayer1 = false};
    const auto escaping = EnemyECS::SpawnEnemy(jeep);
    TestGame::RunUntil([&] { return !escaping->IsListed(); });
    ASSERT_EQ(EnemyECS::enemyList2.size(), 1u) << "sent back";
    EXPECT_TRUE(menu.IsOpen());
    EXPECT_EQ(menu.Cell, highest);
    EXPECT_TRUE(cover->IsActive()) << "the charge is shared, and the bot has spent it";
}

// Every sale takes the turret off the list that is being walked.
TEST(DuelBot, SellsEveryAttackerThatHasNobodyLeftToFight) {
    const TestGame game;
    StartQuietDuel();
    Tickmanager::AiDict = BotHangarFor(0);
    AI& bot = *AI::Instance;
    LevelManager& match = *LevelManager::Instance;

    const auto highest = std::ranges::max(EmptyCell::AvailableEmpties, {}, [](const auto& cell) { return cell->y; });
    // CreateTurret is given no cell, so the menu's Cell has to be set first. This turret is what
    // the bot's attackers are there to fight, until it is removed below.
    EmptyCellContextMenu::Instance->Cell = highest;
    const Ref<TurretCell> target =
        EmptyCellContextMenu::Instance->CreateTurret(Asset<TurretSO>::Load("turrets/duel/MG"));
    ASSERT_TRUE(target);
    match.Money2 = 1000;
    for (int attack = 0; attack < 2; ++attack) bot.Attack(Towers::Cannon);
    ASSERT_EQ(bot.attackList.size(), 2u) << "the hangar allows no upgrade, so it builds twice";
    // Read before the sale, which empties the list.
    const int value = bot.attackList[0]->upgrade->Value;

    TurretCellContextMenu::RemoveTurretReal(target);
    // Noted after the target is removed, so that only what SellAttack pays is measured.
    const int money = match.Money2;
    bot.SellAttack();
    // A walk that skipped an entry whenever a sale shortened the list would leave one of the two
    // attackers behind.
    EXPECT_TRUE(bot.attackList.empty());
    EXPECT_EQ(bot.attackCount, 0);
    // Two turrets, each refunded twice at three quarters of its value in whole numbers: a value of
    // 50 would give 150 / 4 = 37 and 148 in all.
    EXPECT_EQ(match.Money2, money + 2 * 2 * (value * 3 / 4)) << "each refund counts twice in a duel against the bot";
}

}  // namespace
}  // namespace redoubt
