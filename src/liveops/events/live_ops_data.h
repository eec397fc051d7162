#pragma once

#include <vector>

#include "app/game/content_mode.h"
#include "base/geometry.h"
#include "liveops/skins/timed_sale_pack_skin_type.h"
#include "records/cell_kinds.h"
#include "records/tactical_reward.h"

namespace redoubt {

/// What a level of a live event counts.
NAMED_ENUM(EventObjectiveType, None, HiddenObject, Kill);

/// How an event rewards progress.
NAMED_ENUM(EventProgressionType, Milestone, Leaderboard);

/// Where a level's hidden objects lie.
struct EventObjectiveData {
    /// Of a random choice, both included.
    int minObject = 0;
    int maxObject = 0;
    /// The obstacles' lower left corners.
    std::vector<Vec3> cells;
    /// A random choice keeps to these kinds, but only if `cells` is not empty either.
    std::vector<ObstacleType> type;
    bool isRandom = false;

    void Describe(Fields& fields);
};

/// A milestone and the count that earns it, or a leaderboard's tier and its lowest rank.
struct EventReward {
    int count = 0;
    std::vector<TacticalReward> reward;

    void Describe(Fields& fields);
};

/// One level of a live event.
struct EventLevel {
    /// Its number in its family of levels, by which its data is named.
    int index = 0;
    EventObjectiveType objective = EventObjectiveType::None;
    EventObjectiveData objectiveData;
    ContentMode contentMode = ContentMode::Main;
    /// In ascending order. A leaderboard's tiers are those of its first level.
    std::vector<EventReward> milestone{};

    void Describe(Fields& fields);
};

/// A live event as remote configuration defines it.
struct LiveOpsData {
    int eventId = 0;
    /// Into `SceneManagerSO::Events`.
    int HangarIndex = 0;
    std::vector<EventLevel> levels;
    TimedSalePackSkinType skin = TimedSalePackSkinType::NoSkin;
    EventProgressionType progType = EventProgressionType::Milestone;
    /// Only players of this remote branch see it.
    std::string branch{};
    /// The window, in Unix seconds. Both ends belong to it.
    int64_t startTimeEncoded = 0;
    int durationEncoded = 0;
    /// What the card shows. A play costs one battery whatever the fee says.
    std::string title{};
    std::string spriteName{};
    int entranceFee = 0;
    std::vector<TacticalReward> showRewards{};
    bool hasHangar = false;
    bool hasAddTower = false;
    std::string eventName{};

    int64_t SecondsLeft(int64_t now) const { return startTimeEncoded + durationEncoded - now; }
    bool IsRunning(int64_t now) const { return startTimeEncoded <= now && SecondsLeft(now) >= 0; }
    void Describe(Fields& fields);
};

}  // namespace redoubt
