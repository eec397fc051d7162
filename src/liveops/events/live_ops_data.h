#pragma once

#include <vector>

#include "liveops/skins/timed_sale_pack_skin_type.h"

namespace redoubt {

/// What a level of a live event counts.
NAMED_ENUM(EventObjectiveType, None, HiddenObject, Kill);

/// One level of a live event.
struct EventLevel {
    /// Its number in its family of levels, by which its data is named.
    int index = 0;
    EventObjectiveType objective = EventObjectiveType::None;
};

/// A live event as remote configuration defines it.
struct LiveOpsData {
    int eventId = 0;
    /// Into `SceneManagerSO::Events`.
    int HangarIndex = 0;
    std::vector<EventLevel> levels;
    TimedSalePackSkinType skin = TimedSalePackSkinType::NoSkin;
};

}  // namespace redoubt
