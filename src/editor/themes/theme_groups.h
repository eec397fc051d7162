#pragma once

#include <vector>

#include "editor/settings/cell_template.h"

namespace redoubt {

/// Cells that draw one element of the board in different themes. The first that suits a theme stands for it.
struct LevelEditorThemeGroup {
    std::vector<CellTemplate> Cells;

    void Describe(Fields& fields) { FIELDS(Cells); }
};

struct LevelEditorThemeGroups {
    std::vector<LevelEditorThemeGroup> Groups;

    void Describe(Fields& fields) { FIELDS(Groups); }
};

}  // namespace redoubt
