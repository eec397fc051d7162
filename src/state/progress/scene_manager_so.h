#pragma once

#include "engine/assets/asset.h"
#include "records/inflatable_int.h"

namespace redoubt {

struct HangarConfigSO;
struct Season;

/// What each campaign season and each mode starts with, and what it charges in a match.
struct SceneManagerSO : DataAsset {
    struct Season {
        int InitMoney = 0;
        Asset<HangarConfigSO> HangarConfig;
        bool DisableStory = false;
        std::vector<InflatableInt> SaveWavePrice;
        int AddTowerStartPrice = 0;

        /// Gives a new record its starting money and hangar.
        void Seed(redoubt::Season& record) const;
        void Describe(Fields& fields);
    };

    /// data/config/SeasonConfig.yaml
    static const SceneManagerSO& Get();

    /// The campaign in this player's order, which is settled at the first call.
    const std::vector<Season>& GetSeason() const;

    /// As written.
    std::vector<Season> Seasons;
    /// By a live event's `HangarIndex`.
    std::vector<Season> Events;
    Season Duel;
    Season Conveyor;
    Season Train;
    Season Endless;
    Season ConveyorMode;

    void Describe(Fields& fields) override;

private:
    mutable std::vector<Season> _seasons;
};

}  // namespace redoubt
