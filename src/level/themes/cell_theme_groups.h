#pragma once

#include <vector>

#include "level/board/cell_template.h"

namespace redoubt {

/// Cells that draw one element of the board in different themes. The first that suits a theme stands for it.
struct CellThemeGroup {
    std::vector<CellTemplate> Cells;

    void Describe(Fields& fields) { FIELDS(Cells); }
};

struct CellThemeGroups {
    std::vector<CellThemeGroup> Groups;

    void Describe(Fields& fields) { FIELDS(Groups); }
};

}  // namespace redoubt
