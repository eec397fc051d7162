#pragma once

#include "records/level_config_so_serializable.h"

namespace redoubt {

struct RemoteConfigLevel {
    /// With its branch suffix, such as "Level-007_b".
    std::string Name;
    LevelConfigSOSerializable Config;

    void Describe(Fields& fields);
};

/// The remote document that retunes single levels without a new build. Its three lists share one name space.
struct RemoteConfigLevels {
    std::vector<RemoteConfigLevel> MainLevels;
    std::vector<RemoteConfigLevel> EventLevels;
    std::vector<RemoteConfigLevel> DuelLevels;

    /// The first entry of that name, or null.
    const RemoteConfigLevel* GetLevel(std::string_view levelName) const;

    void Describe(Fields& fields);
};

namespace RemoteConfigLevelManager {

/// From the remote document as it stands now. A text that is no document overrides nothing.
std::optional<RemoteConfigLevel> GetLevel(std::string_view levelName);

}  // namespace RemoteConfigLevelManager

}  // namespace redoubt
