#pragma once

#include <string>

namespace redoubt {

/// Everything that a level is played from.
struct LevelData {
    std::string Name;
    int ConveyorConfigIndex = 0;

    void LoadFromRemoteConfig(const struct LevelConfigSOSerializable& /*changes*/) {}
};

}  // namespace redoubt
