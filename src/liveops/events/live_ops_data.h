#pragma once

#include <vector>

#include "base/geometry.h"
#include "level/data/cell_kinds.h"
#include "liveops/skins/timed_sale_pack_skin_type.h"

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
};

/// One level of a live event.
struct EventLevel {
    /// Its number in its family of levels, by which its data is named.
    int index = 0;
    EventObjectiveType objective = EventObjectiveType::None;
    EventObjectiveData objectiveData;
};

/// A live event as remote configuration defines it.
struct LiveOpsData {
    int eventId = 0;
    /// Into `SceneManagerSO::Events`.
    int HangarIndex = 0;
    std::vector<EventLevel> levels;
    bool hasAddTower = false;
    TimedSalePackSkinType skin = TimedSalePackSkinType::NoSkin;
    EventProgressionType progType = EventProgressionType::Milestone;
};

}  // namespace redoubt
