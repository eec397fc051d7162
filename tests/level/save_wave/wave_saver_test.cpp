/*
 * Saves the state of a wave, reloads the level from it and compares what comes back. Snapshots are
 * built through WaveStateManager or written by hand, stored in GameStateManager, and picked up by
 * the level when WaveSaver::load is set before the scene loads. A plain reload stands for a new
 * attempt. The last test leaves reloading aside and follows the save dialog through a cancelled
 * wait for an advertisement.
 */
#include "level/save_wave/wave_saver.h"

#include <gtest/gtest.h>

#include "app/screens/screen_ids.h"
#include "app/screens/ui_manager.h"
#include "app/screens/ui_screen.h"
#include "combat/turrets/turret_cell.h"
#include "engine/ui/button.h"
#include "level/board/empty_cell.h"
#include "level/board/obstacle_cell.h"
#include "level/damage/obstacle_damageable.h"
#include "level/match/level_manager.h"
#include "level/save_wave/wave_state_manager.h"
#include "records/level_data.h"
#include "store/ads/ad_manager.h"
#include "store/ads/ad_provider.h"
#include "tests/support/test_level.h"

namespace redoubt {
namespace {

class SavedWave : public testing::Test {
protected:
    static void Reload() {
        LevelSceneManager::LoadGame(MainMode::Main);
        // Loading spans several frames, and the ten that follow give the new level time to run
        // before a test looks at it.
        TestGame::RunUntil([] { return !LevelSceneManager::IsLoading(); });
        RunFrames(10);
    }

    static void LoadFrom(const WaveState& state) {
        GameStateManager::AddOrUpdateWaveState(state);
        // Both the stored state and this flag must be in place before the reload. The flag has to
        // be set for each restore, as a later plain Reload() starts a fresh attempt.
        WaveSaver::load = true;
        Reload();
    }

    // Looked up at each call, because a reload can replace the manager and a kept reference would
    // then dangle.
    static LevelData& Config() { return *LevelManager::Instance->Config; }

    TestLevel level;
};

TEST_F(SavedWave, ASoldTurretLeavesTheSnapshotWithItsUpgrades) {
    for (const char* turret : {"sold", "kept"}) WaveStateManager::AddCreatedTurret({.TurretName = turret});
    // The upgrades are interleaved, so the sale has to remove both entries of the sold turret, not
    // just the first, and leave both of the other's.
    for (const char* turret : {"sold", "kept", "sold", "kept"}) WaveStateManager::AddTurretUpgrade(turret);
    WaveStateManager::RemoveCreatedTurret("sold");
    WaveStateManager::SetSecondState(1);
    ASSERT_EQ(WaveStateManager::SecondState.CreatedTurret.size(), 1u);
    EXPECT_EQ(WaveStateManager::SecondState.TurretUpgrade, (std::vector<std::string>{"kept", "kept"}));
}

TEST_F(SavedWave, ADamagedObstacleComesBackDamaged) {
    const Ref<ObstacleDamageable> rock = ObstacleCell::AvailableObstacles.at(0)->Get<ObstacleDamageable>();
    // Half of its health leaves the obstacle standing, so it is saved as damaged and not as
    // removed.
    rock->TakeDamage(rock->MaxHealth / 2, true, true);
    WaveStateManager::SetSecondState(1);
    // A copy is needed, because the next SetSecondState() overwrites SecondState.
    const WaveState saved = WaveStateManager::SecondState;
    // Without this, the comparison at the end could pass with no damage recorded at all.
    ASSERT_EQ(saved.ObstacleHealth.size(), 1u);

    LoadFrom(saved);
    WaveStateManager::SetSecondState(1);
    // The power-ups have gone on charging since they were restored.
    WaveStateManager::SecondState.Powerups = saved.Powerups;
    // Comparing the JSON text covers each field that is written out, not just the obstacle's
    // health.
    EXPECT_EQ(ToJson(WaveStateManager::SecondState).Text(), ToJson(saved).Text());
}

TEST_F(SavedWave, WhatTheLevelNoLongerHasIsSkipped) {
    // The name is copied, because the cell itself does not outlive the reload.
    const std::string cell = EmptyCell::AvailableEmpties.at(0)->Host().Name();
    // One of the three turret entries can be built. The first names a cell that is not there and
    // the second a turret the level does not offer. Upgrade "a" belongs to the first and is
    // dropped with it, while money and health are still restored.
    LoadFrom({.Money = 777,
              .WaveIndex = 1,
              .Health = 4,
              .RemovedObstacle = {"gone"},
              .CreatedTurret = {{"gone", "MG", "a"}, {cell, "Catapult", "b"}, {cell, "MG", "c"}},
              .TurretUpgrade = {"a", "b"}});
    EXPECT_EQ(TurretCell::AvailableTurrets.size(), 1u);
    EXPECT_EQ(Config().Money, 777);
    EXPECT_EQ(Config().Health, 4);

    // A wave beyond the level's last voids the whole snapshot: health is the usual 10, not the
    // saved 4.
    LoadFrom({.WaveIndex = 99, .Health = 4});
    EXPECT_EQ(Config().Health, 10);
}

TEST_F(SavedWave, TheReviveSnapshotBelongsToTheRunningAttempt) {
    // This snapshot of wave 3 stands for an earlier attempt. Restoring wave 1 has to replace it,
    // and a fresh start has to clear it.
    GameStateManager::UpdateReviveWaveState({.WaveIndex = 3});
    LoadFrom({.WaveIndex = 1, .Health = 4});
    EXPECT_EQ(GameStateManager::reviveWaveState.value().WaveIndex, 1);
    Reload();
    EXPECT_FALSE(GameStateManager::reviveWaveState);
}

/// A network without an advertisement until it is told to have one.
class LateAdvertisements : public mAdProvider {
public:
    // Setting this tells nobody. The test must also emit OnRewardedLoaded, as a network would when
    // its advertisement arrives.
    bool isLoaded = false;
    int shows = 0;

    void init() override {}
    void ShowInterstitial() override {}
    // The callback is dropped, so a show is counted but no reward follows.
    void ShowRewarded(std::function<void(bool)>) override { ++shows; }
    bool CanShowRewarded() const override { return isLoaded; }
    bool CanShowInterstitial() const override { return false; }
    void PrepareRewarded() override {}
    void ShowPrivacyOptionsForm() override {}
};

// A player who gave up waiting for the advertisement has not asked for one the next time the dialog opens.
TEST_F(SavedWave, AnAdvertisementThatLoadsAfterTheWaitWasCancelledIsNotShown) {
    auto network = std::make_unique<LateAdvertisements>();
    // Taken before the move, which empties `network`. The object itself stays where it is, now
    // owned by the AdManager.
    LateAdvertisements& ads = *network;
    AdManager::Init(std::move(network));
    const auto press = [](const char* name) {
        const Ref<UIScreen> dialog = UIManager::GetOpenUI(ScreenIds::UISaveWaveDialogPopUp);
        // A failed assertion leaves this lambda but not the test, which goes on with its next
        // line.
        ASSERT_TRUE(dialog);
        dialog->Host().Find(name)->Get<Button>()->Press();
        RunFrames(30);
    };
    UIManager::Open(ScreenIds::UISaveWaveDialogPopUp);
    RunFrames(30);
    // Nothing is loaded yet, so this starts a wait, which Cancel must end together with the
    // dialog.
    press("WatchVideo");
    press("Cancel");
    EXPECT_FALSE(UIManager::IsShowingUI(ScreenIds::UISaveWaveDialogPopUp));

    UIManager::Open(ScreenIds::UISaveWaveDialogPopUp);
    RunFrames(30);
    // Set before the signal, so that a listener that asks at once is told the advertisement can be
    // shown.
    ads.isLoaded = true;
    AdManager::OnRewardedLoaded.Emit();
    RunFrames(30);
    EXPECT_EQ(ads.shows, 0);
    EXPECT_TRUE(UIManager::IsShowingUI(ScreenIds::UISaveWaveDialogPopUp));
    EXPECT_FALSE(GameStateManager::GetCurrentStoredWaveState());
}

}  // namespace
}  // namespace redoubt
