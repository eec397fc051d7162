#pragma once

#include "engine/assets/asset.h"
#include "engine/assets/template.h"
#include "engine/render/picture.h"
#include "records/item_type.h"

namespace redoubt {

class Waypoint;
struct ConveyorConfig;
struct EndlessSO;
struct EndlessTurretsSO;
struct ExtraPowerInfoSO;

struct ConveyorModeHangarInfo {
    ItemType type{};
    Asset<ExtraPowerInfoSO> hangarInfo;

    void Describe(Fields& fields);
};

/// The prize for reaching a wave: money, and one card of each kind listed.
struct EndlessReward {
    std::vector<ConveyorModeHangarInfo> cards;
    int cash = 0;

    void Describe(Fields& fields);
};

NAMED_ENUM(EndlessTheme, classic, moon, mars);

struct EndlessLevel {
    /// The best waves at which the three prizes fall. A run's record is one more than the waves that it started.
    static constexpr int kMilestones[] = {60, 90, 120};

    Asset<EndlessSO> randomConfig;
    EndlessTheme theme = EndlessTheme::classic;
    Template<Waypoint> roadTemplate;
    Picture levelImg;
    std::string storyTitle;
    /// The exponents by which a run's score and its pay grow with the waves survived.
    float trophyPowerPerWave = 1;
    float cashPowerPerWave = 1;
    EndlessReward wave60Rewards;
    EndlessReward wave90Rewards;
    EndlessReward wave120Rewards;

    int Cash(int waves) const;
    int Trophies(int waves) const;
    /// The cash of every milestone that was reached, and the cards of the highest.
    EndlessReward MilestoneReward(int waves) const;

    void Describe(Fields& fields);
};

/// The configuration of the endless mode.
struct EndlessModeSO : DataAsset {
    /// What the cards of its bag build, drop and cast.
    Asset<ConveyorConfig> cards;
    std::vector<EndlessLevel> levels;
    Asset<EndlessTurretsSO> weaponData;
    /// The extra powers that its hangar sells, as cards.
    std::vector<ConveyorModeHangarInfo> availableHangarItems;

    /// `None` for a power that it does not sell.
    ItemType CardOf(std::string_view extraPowerName) const;

    void Describe(Fields& fields) override;
};

}  // namespace redoubt
