/*
 * Swaps the looks of a level's cells by a table of pairs. UpdateLevelLayout hands each list of
 * cells, with the pairs of its own kind, to UpdateCells, which changes the records in place.
 */
#include "editor/themes/art_replacement_config.h"

#include <algorithm>

#include "base/log.h"
#include "level/themes/cell_looks.h"
#include "records/level_layout.h"

namespace redoubt {
namespace {

template <class Record, class Look>
void UpdateCells(CellList<Record>& list, const std::vector<LookPair<Look>>& pairs) {
    int count = 0;
    for (const auto& record : list.Cells) {
        // Empty records get the end iterator, as do looks without a pair, so one test skips both.
        const auto pair = record ? std::ranges::find(pairs, LookOf(*record), &LookPair<Look>::key) : pairs.end();
        if (pair == pairs.end()) continue;
        // Writes through the reference that LookOf gives. With the pairs A to B and B to C, an A
        // cell ends as B, because its new look is not searched for again.
        LookOf(*record) = pair->value;
        ++count;
    }
    Log::Info("Updated {} cells in this collection.", count);
}

}  // namespace

REGISTER_ASSET(ArtReplacementConfigSO);

void ArtReplacementConfigSO::Describe(Fields& fields) {
    FIELDS(obstacleTypePairs, miscTypePairs, baseTypePairs, pathTypePairs, backgroundTypePairs, bridgeTypePairs,
           tunnelTypePairs);
}

void ArtReplacementConfigSO::UpdateLevelLayout(LevelLayout& layout) const {
    UpdateCells(layout.ObstacleCells, obstacleTypePairs);
    UpdateCells(layout.BaseCells, baseTypePairs);
    UpdateCells(layout.PathCells, pathTypePairs);
    UpdateCells(layout.TunnelCells, tunnelTypePairs);
    UpdateCells(layout.BridgeCells, bridgeTypePairs);
    UpdateCells(layout.MiscCells, miscTypePairs);
    UpdateCells(layout.BackgroundCells, backgroundTypePairs);
}

}  // namespace redoubt
