#pragma once

namespace redoubt {

/// Everything that a level is played from.
struct LevelData {
    void LoadFromRemoteConfig(const struct LevelConfigSOSerializable& /*changes*/) {}
};

}  // namespace redoubt
