/*
 * Lists the fields of the level editor's settings and rejects values that contradict each other or
 * are too small.
 */
#include "editor/settings/level_editor_config.h"

#include "base/numbers.h"

namespace redoubt {

REGISTER_ASSET(LevelEditorConfig);

void LevelEditorConfig::Describe(Fields& fields) {
    FIELDS(HistoryLimit, GridData, CellSettings, CellPickerUIData, LevelInfoUIData, ToolbarData, OptionsData,
           LayersData, SectionsData, WaypointsData, CameraZoneSelectionData, InitCameraZoneSelectionData,
           HelicoptersData, TunnelsData, BridgesData, ThemeGroups);
}

void LevelEditorConfig::Validate() const {
    if (HistoryLimit < 1) throw DataError("HistoryLimit must be at least 1");
    if (CellPickerUIData.ColumnCount < 1) throw DataError("ColumnCount must be at least 1");
    if (SectionsData.Sections.empty()) throw DataError("there must be a section");
    for (int index = 0; index < SizeOf(SectionsData.Sections); ++index) {
        const LevelEditorSectionData& section = SectionsData.Sections[index];
        // Position and Index have to agree: 0, 1, 2 passes, while 0, 2, 1 fails at the second
        // section.
        if (section.Index != index) throw DataError("the sections must be numbered in order from 0");
        // Called only because Of throws when the layer does not exist. A section that forces no
        // layer is checked against layer 0, so one such section is enough to make layer 0
        // compulsory.
        LayersData.Of(section.ForceLayer ? section.ForceLayerID : 0);
        // In the same way, a tool that the tool bar lacks throws here.
        for (const LevelEditorToolType tool : section.AvailableTools) ToolbarData.Of(tool);
    }
}

}  // namespace redoubt
