#pragma once

#include <string>

namespace redoubt {

struct LevelData;

/// Where levels are found by name: the downloaded catalogue first, else the levels that ship. The catalogue registers
/// itself as the game starts, so that the scenes need not know where it keeps them.
class LevelCatalogue {
public:
    virtual ~LevelCatalogue() = default;

    virtual bool HasLevel(const std::string& levelName) const = 0;
    virtual LevelData GetLevelData(const std::string& levelName) const = 0;

    /// Throws if no catalogue has registered.
    static const LevelCatalogue& Get();
    static void Register(const LevelCatalogue& catalogue);
};

}  // namespace redoubt
