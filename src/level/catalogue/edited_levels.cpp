#include "level/catalogue/edited_levels.h"

#include "base/files.h"
#include "base/log.h"
#include "level/catalogue/levels_config.h"
#include "platform/storage/data_folder.h"

namespace redoubt {

namespace EditedLevels {

std::optional<LevelConfigSO> Find(const LevelsBranch& branch, const std::string& name) {
    // Only a shipped level can be stood in for, which also keeps the name from leading out of the folder.
    if (!branch.HasLevel(name)) return std::nullopt;
    try {
        const std::optional<std::string> text = ReadFileIfPresent(DataFolder::Path() / branch.PathOf(name));
        if (!text) return std::nullopt;
        LevelConfigSO level{.Name = name};
        level.FillLevelAssetFromJson(*text);
        return level;
    } catch (const std::runtime_error& error) {
        Log::Warning("The edited level {} cannot be read: {}", name, error.what());
        return std::nullopt;
    }
}

bool Store(const LevelsBranch& branch, const std::string& name, const LevelConfigSO& level) {
    return DataFolder::IsStillOurs() && TryWriteFile(DataFolder::Path() / branch.PathOf(name), level.GetJSON());
}

}  // namespace EditedLevels

}  // namespace redoubt
