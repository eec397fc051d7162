#pragma once

#include "engine/assets/asset.h"
#include "level/board/cell_template.h"
#include "level/themes/cell_theme_groups.h"
#include "records/level_layout.h"

namespace redoubt {

struct ConveyorRandomSO;

/// The cells that a generated board is made of, in any one theme: the theme groups, which the editor shares, give the
/// others.
struct BoardLook : DataAsset {
    CellThemeGroups themeGroups;
    CellTemplate bgTemplate;
    CellTemplate baseTemplate;
    CellTemplate bridgeTemplate;
    /// By `RoadTile::shape`.
    std::vector<CellTemplate> roadTemplates;
    /// What grows around the map.
    std::vector<CellTemplate> wildTemplates;

    void Describe(Fields& fields) override;
};

/// A new board in one of four themes, stored like that of any level. All of it is in view on a screen of that aspect.
LevelLayout GenerateBoard(const ConveyorRandomSO& config, const BoardLook& look, float aspect);

}  // namespace redoubt
