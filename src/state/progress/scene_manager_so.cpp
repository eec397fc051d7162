/*
 * Turns the configured seasons into starting records and settles the order in which the campaign
 * plays them. `GetSeason` orders the list and keeps the result, and `Seed` fills a new record from
 * one entry.
 */
#include "state/progress/scene_manager_so.h"

#include "app/remote_config/game_remote_config.h"
#include "base/numbers.h"
#include "meta/hangar/hangar_config_so.h"
#include "state/progress/season_order.h"
#include "state/record/season.h"

namespace redoubt {

REGISTER_ASSET(SceneManagerSO);

void SceneManagerSO::Season::Seed(redoubt::Season& record) const {
    record.Money = InitMoney;
    for (const EachHangarItem& turret : HangarConfig->Turrets) {
        record.HangarTurrets.Set(turret.Config->Name(), turret.UpgradeDefault);
    }
    // A turret keeps its list of defaults, but a power-up only the length of its list: two entries
    // are stored as 2.
    for (const EachHangarItem& powerUp : HangarConfig->PowerUps) {
        record.HangarPowerUps.Set(powerUp.Config->Name(), SizeOf(powerUp.UpgradeDefault));
    }
}

void SceneManagerSO::Season::Describe(Fields& fields) {
    FIELDS(InitMoney, HangarConfig, DisableStory, SaveWavePrice, AddTowerStartPrice);
}

const SceneManagerSO& SceneManagerSO::Get() {
    return *Asset<SceneManagerSO>::Load("config/SeasonConfig");
}

const std::vector<SceneManagerSO::Season>& SceneManagerSO::GetSeason() const {
    // The remote flag is read only while the kept list is empty. A later change of it cannot
    // reorder the campaign during a run, which matters because `AddNewSeasonAndSave` finds the
    // next season by index.
    if (_seasons.empty()) _seasons = InPlayOrder(Seasons, GameRemoteConfig::GetIsChangeableSeaseon());
    return _seasons;
}

void SceneManagerSO::Describe(Fields& fields) {
    FIELDS(Seasons, Events, Duel, Conveyor, Train, Endless, ConveyorMode);
}

}  // namespace redoubt
