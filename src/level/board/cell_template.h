#pragma once

#include <string>
#include <vector>

#include "engine/assets/template.h"
#include "records/cell_kinds.h"

namespace redoubt {

class BaseCell;

/// A template of data/pools/cells. Data names it by its id alone: "Obstacle-Palm".
struct CellTemplate : Template<BaseCell> {
    /// Empty if there is no such cell.
    static CellTemplate Find(const std::string& id);
    /// All that a level can name, in the order of their files.
    static std::vector<CellTemplate> AllOf(CellType type);

    void Read(const Json& json, const Reading& reading);
};

}  // namespace redoubt
