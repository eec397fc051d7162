#pragma once

#include <map>
#include <string>

#include "level/themes/cell_theme_groups.h"
#include "records/cell_kinds.h"

namespace redoubt {

struct LevelConfigSO;

/// Gives cells the look of another theme, and leaves them where they are.
class CellThemeChanger {
public:
    /// The first group that names a cell decides what it turns into.
    void Init(const CellThemeGroups& themeGroups);

    /// The cell that stands for the one of this id in a single theme; empty if there is none.
    CellTemplate Themed(const std::string& templateId, CellTheme theme) const;
    /// A cell without a counterpart of its own type stays as it is.
    LevelConfigSO& ChangeTheme(CellTheme theme, LevelConfigSO& level) const;

private:
    /// By template id, which begins with the cell's type.
    std::map<std::string, std::map<CellTheme, CellTemplate>> _themes;
};

}  // namespace redoubt
