#pragma once

#include <string>

#include "engine/assets/template.h"

namespace redoubt {

class BaseCell;

/// A template of data/pools/cells. Data names it by its id alone: "Obstacle-Palm".
struct CellTemplate : Template<BaseCell> {
    /// Empty if there is no such cell.
    static CellTemplate Find(const std::string& id);

    void Read(const Json& json, const Reading& reading);
};

}  // namespace redoubt
