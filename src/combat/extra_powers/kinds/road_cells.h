#pragma once

#include <vector>

#include "base/ref.h"

namespace redoubt {

class BaseCell;

/// The cells that a road power may be aimed at: the road's own cells, or on a board whose roads are drawn over its
/// build cells, as in an endless run, the build cells that the roads cross.
std::vector<Ref<BaseCell>> RoadCells();

}  // namespace redoubt
