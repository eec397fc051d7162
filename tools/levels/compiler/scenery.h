#pragma once

#include "records/level_layout.h"
#include "tools/levels/compiler/look.h"
#include "tools/levels/compiler/text_map.h"

namespace redoubt {
class Random;
}

namespace redoubt::levels {

/// The ground, and all that the map draws on it but roads: build cells, obstacles, decorations, rivers and plateaus.
void LayLand(const TextMap& map, const Look& look, Random& random, LevelLayout& layout);

/// Lets woods and rocks grow on the open land, up to the edges of the ground. They keep clear of what is there already.
void GrowWilds(const TextMap& map, const Look& look, Random& random, LevelLayout& layout);

}  // namespace redoubt::levels
