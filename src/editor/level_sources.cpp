/*
 * Fetches a level by name or reads it from JSON, and hands it out only after checking it. Load
 * prefers an edited level to the branch's own, and both Load and Parse end in Checked, where the
 * first fault found throws.
 */
#include "editor/level_sources.h"

#include "app/pools/pool_object_manager.h"
#include "base/numbers.h"
#include "base/strings.h"
#include "level/catalogue/edited_levels.h"
#include "level/catalogue/levels_config.h"

namespace redoubt {

namespace LevelSources {
namespace {

/// In cells. Strewing a larger ground with grass would stall the frame.
constexpr float kLargestGround = 500;

void CheckCells(const LevelLayout& layout) {
    LevelLayout::ForEachList(layout, [](const auto& list) {
        for (const auto& cell : list.Cells) {
            // A null record is refused as well as one whose template has no pool.
            if (!cell || !PoolObjectManager::HasPool(cell->GetTemplatePoolID())) throw DataError("a cell is unknown");
        }
    });
    for (const auto& ground : layout.BackgroundCells.Cells) {
        // The longer side decides: 500 by 500 passes, while 501 by 1 is refused.
        if (std::max(ground->Size.x, ground->Size.y) > kLargestGround) throw DataError("a ground is too large");
    }
}

void CheckSpans(const std::vector<PathSpan>& spans, const Waypoints& paths) {
    for (const PathSpan& span : spans) {
        // PathId is a place in the list of paths, so with two paths 0 and 1 pass and 2 throws.
        if (!IsIndexOf(paths.WaypointsDatas, span.PathId)) throw DataError("a tunnel or bridge lies on no path");
    }
}

LevelConfigSO Checked(LevelConfigSO level) {
    // Size comes first, so that a level beyond the limits is reported as LevelTooLarge before its
    // cells are walked.
    if (const std::string_view fault = SizeFaultOf(level.Layout); !fault.empty())
        throw LevelTooLarge(std::string(fault));
    CheckCells(level.Layout);
    CheckSpans(level.Layout.TunnelsInfo.Tunnels, level.Layout.Waypoints);
    CheckSpans(level.Layout.BridgesInfo.Bridges, level.Layout.Waypoints);
    return level;
}

}  // namespace

const LevelsBranch& Branch(const std::string& name) {
    const LevelsBranch* branch = LevelsConfigSO::Get().Find(name.empty() ? LevelsConfigSO::kDefaultBranch : name);
    if (branch == nullptr) throw DataError("there is no branch named " + name);
    return *branch;
}

LevelConfigSO Load(const std::string& levelName, const std::string& branch) {
    // Checked before any lookup by the name. Two dots are refused anywhere, so "a..b" fails too.
    if (levelName.find_first_of("/\\") != levelName.npos || Contains(levelName, "..")) {
        throw DataError(levelName + " is a path, not a name");
    }
    const std::optional<LevelConfigSO> edited = EditedLevels::Find(Branch(branch), levelName);
    return Checked(edited ? *edited : Branch(branch).LoadLevel(levelName));
}

LevelConfigSO Parse(const std::string& json) {
    const Json document = Json::Parse(json);
    if (!document.At("Layout").IsObject()) throw DataError("it has no layout");
    return Checked(FromJson<LevelConfigSO>(document));
}

}  // namespace LevelSources

}  // namespace redoubt
