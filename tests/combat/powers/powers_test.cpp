#include <cmath>

#include "app/game/content_mode.h"
#include "app/game/game_manager.h"
#include "app/pools/pool_manager.h"
#include "combat/cell_menus/turret_cell_context_menu.h"
#include "combat/extra_powers/extra_power_base.h"
#include "combat/extra_powers/extra_power_info_so.h"
#include "combat/extra_powers/extra_power_manager.h"
#include "combat/extra_powers/extra_power_ui.h"
#include "combat/extra_powers/extra_power_ui_item.h"
#include "combat/markers/extra_power_pointer.h"
#include "combat/power_ups/power_up_base.h"
#include "combat/power_ups/power_up_status_ui.h"
#include "combat/power_ups/power_up_timer.h"
#include "combat/power_ups/power_ups_manager.h"
#include "combat/rewards/droppable_powerup.h"
#include "combat/turrets/turret_cell.h"
#include "combat/turrets/turret_pool.h"
#include "combat/upgrades/base_turret_upgrade.h"
#include "engine/scene/scene.h"
#include "level/board/obstacle_cell.h"
#include "level/damage/obstacle_damageable.h"
#include "modes/conveyor/conveyor_mode_data.h"
#include "modes/endless/endless_data.h"
#include "records/cell_data.h"
#include "state/game_state_manager.h"
#include "state/progress/game_progress_manager.h"
#include "state/record/game_state.h"
#include "tests/level/enemies/test_road.h"

namespace redoubt {
namespace {

TEST(RechargePrice, CountsStartedQuarterMinutesAndEarlierRecharges) {
    EXPECT_EQ(RechargePrice(1000, 1890, 10, 0), 10);
    EXPECT_EQ(RechargePrice(900, 1890, 10, 0), 5);
    EXPECT_EQ(RechargePrice(1890, 1890, 10, 3), 36);
    EXPECT_EQ(RechargePrice(1, 1260, 10, 0), 7);
}

class Powers : public TestRoad {
protected:
    void SetUp() override { Start(); }

    static void Place(PowerUpID id, Vec2 where) { PowerupPool::Place(PowerUpsManager::GetPowerUp(id), where, true); }
    static int TicksOnBoard() {
        return TicksUntil([] { return PowerUpBase::powerups.empty(); });
    }

    /// Grants one and starts it. Answers its newest marker.
    static Ref<ExtraPowerPointer> Aim(const std::string& name) {
        ExtraPowerManager::AddExtraPower(name, 1);
        ExtraPowerUi::Instance->ButtonOf(Asset<ExtraPowerInfoSO>::Load("extra_powers/" + name))->OnClicked();
        return Scene::FindAll<ExtraPowerPointer>().back();
    }
    static int Stock(const std::string& name) { return ExtraPowerManager::GetExtraPower(name).Count; }
};

TEST_F(Powers, HangarLevelsLengthenThePortalUpToTheLastStep) {
    for (const auto& [level, ticks] : {std::pair{-1, 1}, {1, 189}, {2, 252}, {99, 410}}) {
        GameProgressManager::GetCurrentHangarPowerUps().Set("Teleport", level);
        Place(PowerUpID::Teleport_S1, {5.5f, 0.5f});
        EXPECT_EQ(TicksOnBoard(), ticks) << "level " << level;
    }
}

TEST_F(Powers, APortalOnTheStartKeepsItsEnemyAndComesToAnEnd) {
    Spawn(EnemyType::Jeep);
    Place(PowerUpID::Teleport_S1, {0.5f, 0.5f});
    TicksOnBoard();
    EXPECT_EQ(Enemies(), 1);
}

TEST_F(Powers, AnAirStrikeThatTheHangarDoesNotKnowLeavesAtOnce) {
    Place(PowerUpID::AirStrike_S4, {5.5f, 0.5f});
    EXPECT_EQ(TicksOnBoard(), 1);
}

TEST_F(Powers, ANukeStunsTurretsAndSparesHelicopters) {
    GameProgressManager::GetCurrentHangarPowerUps().Set("Nuke", 1);
    const Ref<TurretLogic> radar = Build(TurretID::Radar_S1, {2.5f, 1.5f});
    const auto helicopter = Spawn(EnemyType::Helicopter);
    const auto tank = Spawn(EnemyType::Maus);
    Place(PowerUpID::Nuke_S4, {2.5f, 0.5f});
    TicksUntil([&] { return !radar->IsAwake(); });
    TicksUntil([&] { return radar->IsAwake(); });
    EXPECT_LT(tank->health, tank->maxHealth);
    EXPECT_EQ(helicopter->health, helicopter->maxHealth);
}

TEST_F(Powers, ATurretSoldWhileAimingCostsNothing) {
    for (const char* power : {"ExoergicExtraPower", "ChangeTowerExtraPower", "LifeExtraPower"}) {
        const Ref<TurretCell> turret = Build(TurretID::MG_S1, {2.5f, 1.5f})->Get<TurretCell>();
        const Ref<ExtraPowerPointer> marker = Aim(power);
        TurretCellContextMenu::RemoveTurretReal(turret);
        Build(TurretID::MG_S1, {4.5f, 1.5f});
        marker->Apply();
        EXPECT_EQ(Stock(power), 1) << power;
    }
}

TEST_F(Powers, UpgradeIsRefusedUnspentWithoutMoneyAndLifeAddsSeconds) {
    const Ref<TurretCell> turret = Build(TurretID::MG_S1, {2.5f, 1.5f})->Get<TurretCell>();
    turret->SetLife(10);
    Match().Money = 0;
    const Ref<ExtraPowerPointer> marker = Aim("UpgradeExtraPower");
    marker->Apply();
    EXPECT_EQ(Stock("UpgradeExtraPower"), 1);
    Match().Money = 500;
    marker->Apply();
    EXPECT_EQ(Stock("UpgradeExtraPower"), 0);
    EXPECT_EQ(turret->upgrade->Level, 1);

    Aim("LifeExtraPower")->Apply();
    EXPECT_EQ(turret->timer, 30);
}

TEST_F(Powers, AnUpgradedTurretOfAnAdvertisementKeepsItsLife) {
    const Ref<TurretCell> turret = Build(TurretID::MG_S1, {2.5f, 1.5f})->Get<TurretCell>();
    turret->AddWithVideo();
    turret->SetLife(10);
    Match().Money = 500;
    Aim("UpgradeExtraPower")->Apply();
    EXPECT_EQ(turret->upgrade->Level, 1);
    EXPECT_GE(turret->timer, 10);
    EXPECT_EQ(Stock("UpgradeExtraPower"), 0);
}

TEST_F(Powers, APickupIsGrantedWhenItArrives) {
    const Ref<DroppablePowerup> pickup = PoolManager::Pop(Template<DroppablePowerup>::Load("pickups/board"));
    pickup->PowerupByName("FireExtraPower");
    pickup->PowerupByName("Catapult");
    pickup->SetActive(true);
    EXPECT_EQ(Stock("FireExtraPower"), 0);
    TestGame::RunUntil([&] { return !pickup->IsRunning(); });
    EXPECT_EQ(Stock("FireExtraPower"), 1);
}

TEST_F(Powers, GrantsInEveryModeReachTheStockAndAnUnknownNameHasNone) {
    GameStateManager::State->ConveyorMode.Create();
    GameStateManager::State->Endless.Create();
    for (const int season : {SeasonNumbers::kEndless, SeasonNumbers::kConveyorMode, 0}) {
        GameManager::SetCurrentSeason(season);
        ExtraPowerManager::AddExtraPower("FireExtraPower", 2);
    }
    EXPECT_EQ(Stock("FireExtraPower"), 6);
    EXPECT_EQ(Stock(""), 0);
    EXPECT_EQ(Stock("Catapult"), 0);
}

TEST_F(Powers, AMarkerOfACancelledUseIsInertWhileAnotherPowerIsAimed) {
    const Ref<ExtraPowerPointer> stale = Aim("FireExtraPower");
    ExtraPowerBase::CancelActive();
    Aim("FreezeExtraPower");
    stale->Apply();
    EXPECT_EQ(Stock("FireExtraPower"), 1);
    EXPECT_EQ(Stock("FreezeExtraPower"), 1);
}

TEST_F(Powers, AUseOnAFoldedBarStillEndsThePower) {
    Build(TurretID::MG_S1, {2.5f, 1.5f});
    ExtraPowerUi::Instance->Fold();
    Aim("ExoergicExtraPower")->Apply();
    EXPECT_FALSE(ExtraPowerBase::ActiveExtraPower);
    EXPECT_EQ(Stock("ExoergicExtraPower"), 0);
}

TEST_F(Powers, APooledTurretComesBackClickableAndUntimed) {
    const Ref<TurretCell> super = Build(TurretID::MG_S1, {2.5f, 1.5f})->Get<TurretCell>();
    super->upgrade->isClickable = false;
    super->SuperTowerLifetime();
    super->SetLife(5);
    TurretPool::Remove(super);
    const Ref<TurretCell> again = Build(TurretID::MG_S1, {2.5f, 1.5f})->Get<TurretCell>();
    EXPECT_EQ(again, super);
    EXPECT_TRUE(again->upgrade->isClickable);
    EXPECT_LT(again->lifeTime, 0);
}

TEST_F(Powers, ASavedChargeSkipsNamesThatTheLevelLacks) {
    PowerUpStatusUI& bar = *PowerUpStatusUI::Instance;
    const OrderedMap<std::string, float> before = bar.GetCurrentState();
    ASSERT_FALSE(before.empty());
    OrderedMap<std::string, float> saved;
    saved.Set("Catapult", 3);
    saved.Set(before.begin()->first, 5);
    bar.SetCurrentState(saved);
    const OrderedMap<std::string, float> after = bar.GetCurrentState();
    EXPECT_EQ(after.ValueOr(before.begin()->first, 0), 5);
    EXPECT_FALSE(after.Contains("Catapult"));
}

class PowersBesideARock : public Powers {
protected:
    void SetUp() override {
        Add(layout.ObstacleCells, {5, 2}).ObstacleType = ObstacleType::Rock;
        Start();
    }
};

TEST_F(PowersBesideARock, ANukeOnTheRockHarmsItByFiniteSteps) {
    GameProgressManager::GetCurrentHangarPowerUps().Set("Nuke", 1);
    const Ref<ObstacleDamageable> rock = ObstacleCell::AvailableObstacles.at(0)->Get<ObstacleDamageable>();
    Place(PowerUpID::Nuke_S4, rock->Get<ObstacleCell>()->Center());
    bool isFinite = true;
    TicksUntil([&] {
        isFinite = isFinite && std::isfinite(rock->CurrentHealth);
        return PowerUpBase::powerups.empty();
    });
    EXPECT_TRUE(isFinite);
    EXPECT_LT(rock->CurrentHealth, rock->MaxHealth);
}

}  // namespace
}  // namespace redoubt
