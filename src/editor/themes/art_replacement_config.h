#pragma once

#include <vector>

#include "engine/assets/asset.h"
#include "records/cell_kinds.h"

namespace redoubt {

struct LevelLayout;

/// Cells of the look `key` are to get the look `value`.
template <class Look>
struct LookPair {
    Look key{};
    Look value{};

    void Describe(Fields& fields) { FIELDS(key, value); }
};

/// A table for redrawing whole levels with other art.
struct ArtReplacementConfigSO : DataAsset {
    std::vector<LookPair<ObstacleType>> obstacleTypePairs;
    std::vector<LookPair<MiscType>> miscTypePairs;
    std::vector<LookPair<BaseType>> baseTypePairs;
    std::vector<LookPair<PathType>> pathTypePairs;
    std::vector<LookPair<BackgroundType>> backgroundTypePairs;
    std::vector<LookPair<BridgeType>> bridgeTypePairs;
    std::vector<LookPair<TunnelType>> tunnelTypePairs;

    /// Each cell is looked up once, and the first pair of its look wins.
    void UpdateLevelLayout(LevelLayout& layout) const;

    void Describe(Fields& fields) override;
};

}  // namespace redoubt
