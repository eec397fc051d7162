#pragma once

#include <string>

#include "app/boot/base_initializer.h"

namespace redoubt {

struct LevelData;

/// Finds a level by its name: in the downloaded catalogue, else among the game's own.
class RemoteLevelManager : public Manager<RemoteLevelManager> {
public:
    static bool HasLevel(const std::string& /*levelName*/) { return false; }
    /// Throws if there is no such level.
    static LevelData GetLevelData(const std::string& levelName);
};

}  // namespace redoubt
