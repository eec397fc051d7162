#pragma once

#include "tools/levels/compiler/look.h"
#include "tools/levels/compiler/routes.h"

namespace redoubt::levels {

/// Lays the road under the routes, with its bridges, tunnels and bases. Route N is path N.
void LayRoads(const TextMap& map, const Look& look, const std::vector<Route>& routes, LevelLayout& layout);

}  // namespace redoubt::levels
