/*
 * Changes the art of a level's cells to another theme. `Init` must run first: it maps each
 * template id to its group's cells by theme, and `ChangeTheme` then looks up each record's
 * counterpart and copies only the field that `LookOf` names.
 */
#include "level/themes/cell_theme_changer.h"

#include "level/board/obstacle_cell.h"
#include "level/board/path_cell.h"
#include "level/board/scenery_cells.h"
#include "level/themes/cell_looks.h"
#include "records/level_config.h"

namespace redoubt {
namespace {

std::map<CellTheme, CellTemplate> CellsByTheme(const CellThemeGroup& group) {
    std::map<CellTheme, CellTemplate> cells;
    for (const CellTemplate& cell : group.Cells) {
        for (const CellTheme theme : ValuesOf<CellTheme>()) {
            // A cell may suit several themes, and the first one listed keeps its place: if X suits
            // A and B, and Y only B, both themes get X.
            if (theme != CellTheme::None && HasFlag(cell->GetTheme(), theme)) cells.try_emplace(theme, cell);
        }
    }
    return cells;
}

template <class Record>
void TakeLookOf(const CellTemplate& themed, Record& record) {
    // The cast fails for a counterpart of another type, which leaves the record as it was.
    if (const auto* cell = themed ? dynamic_cast<const typename Record::Cell*>(&*themed) : nullptr) {
        Record model(*cell);
        LookOf(record) = LookOf(model);
    }
}

// Build cells have no `LookOf`, so this overload keeps the template from being used for them.
void TakeLookOf(const CellTemplate&, EmptyCellData&) {}

}  // namespace

void CellThemeChanger::Init(const CellThemeGroups& themeGroups) {
    _themes.clear();
    for (const CellThemeGroup& group : themeGroups.Groups) {
        const auto cells = CellsByTheme(group);
        // Each cell of a group leads to the same map, so a level can change from any of its themes
        // to any other.
        for (const CellTemplate& cell : group.Cells) _themes.try_emplace(cell->GetTemplateID(), cells);
    }
}

CellTemplate CellThemeChanger::Themed(const std::string& templateId, CellTheme theme) const {
    const auto group = _themes.find(templateId);
    return group != _themes.end() && group->second.contains(theme) ? group->second.at(theme) : CellTemplate();
}

LevelConfigSO& CellThemeChanger::ChangeTheme(CellTheme theme, LevelConfigSO& level) const {
    LevelLayout::ForEachList(level.Layout, [&](auto& list) {
        for (const auto& record : list.Cells) {
            if (record) TakeLookOf(Themed(record->GetTemplatePoolID(), theme), *record);
        }
    });
    return level;
}

}  // namespace redoubt
