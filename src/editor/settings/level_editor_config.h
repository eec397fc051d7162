/*
 * Gathers the settings of the editor's board and shell in one asset, which code reaches through
 * Get.
 */
#pragma once

#include "editor/settings/board_settings.h"
#include "editor/settings/shell_settings.h"
#include "engine/assets/asset.h"
#include "level/themes/cell_theme_groups.h"

namespace redoubt {

/// The level editor's settings: data/editor/LevelEditorConfig.yaml.
struct LevelEditorConfig : DataAsset {
    /// Snapshots that are kept for undoing, the present one included.
    int HistoryLimit = 1;
    // The type is qualified because the member has the same name and hides it inside the struct.
    redoubt::GridData GridData;
    CellTypeSettings CellSettings;
    redoubt::CellPickerUIData CellPickerUIData;
    LevelEditorInfoUIData LevelInfoUIData;
    LevelEditorToolBarData ToolbarData;
    LevelEditorOptionsData OptionsData;
    LevelEditorLayersData LayersData;
    LevelEditorSectionsData SectionsData;
    LevelEditorWaypointsData WaypointsData;
    LevelEditorCameraZoneSelectionData CameraZoneSelectionData;
    LevelEditorCameraZoneSelectionData InitCameraZoneSelectionData;
    LevelEditorHelicoptersData HelicoptersData;
    // Tunnels and bridges are two names for one type, so a field added for one appears in both.
    LevelEditorTunnelsData TunnelsData;
    LevelEditorBridgesData BridgesData;
    CellThemeGroups ThemeGroups;

    static const LevelEditorConfig& Get() { return *Asset<LevelEditorConfig>::Load("editor/LevelEditorConfig"); }

    // A new member has to be added to this method's list as well.
    void Describe(Fields& fields) override;
    // Throws DataError at the first broken rule, so a second one shows up only after the first is
    // put right.
    void Validate() const override;
};

}  // namespace redoubt
