#pragma once

#include <map>
#include <string>

#include "app/boot/base_initializer.h"
#include "records/level_data.h"

namespace redoubt {

/// Hands out levels by name. A downloaded catalogue can replace shipped levels and add new ones; it is fetched whenever
/// remote configuration arrives, and the last good one is cached for when that fails.
class RemoteLevelManager : public Manager<RemoteLevelManager> {
public:
    /// The cache, in the data folder.
    static constexpr const char* FileName = "Levels";

    // These two need no boot; without it there are only the shipped levels.
    static bool HasLevel(const std::string& levelName);
    /// Throws `DataError` if there is no such level.
    static LevelData GetLevelData(const std::string& levelName);

    void Fetch();

    void OnActivated() override;

private:
    static const LevelConfigData* FindInCatalogue(const std::string& levelName);

    void OnDownloaded(const std::string& bytes);
    void LoadFromCache();

    std::map<std::string, LevelConfigData> Levels;
};

}  // namespace redoubt
