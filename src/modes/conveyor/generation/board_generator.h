#pragma once

#include "editor/settings/cell_template.h"
#include "engine/assets/asset.h"
#include "records/level_layout.h"

namespace redoubt {

struct ConveyorRandomSO;
struct LevelEditorConfig;

/// The cells that a generated board is made of, in any one theme: the editor's theme groups give the others.
struct BoardLook : DataAsset {
    Asset<LevelEditorConfig> _levelEditorConfig;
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
