#pragma once

#include <string>
#include <vector>

#include "base/color.h"
#include "base/fields.h"
#include "engine/input/input.h"
#include "engine/render/picture.h"
#include "engine/text/translations.h"
#include "records/cell_kinds.h"

namespace redoubt {

NAMED_ENUM(LevelEditorToolType, None, Place, Remove, Move, Rotate, Scale, MirrorX, MirrorY, Clone, WaypointAdd,
           WaypointMove, WaypointRemove, HelicopterSpotMove, HelicopterSpotRotate, WaypointTunnelAdd,
           WaypointTunnelRemove, WaypointTunnelMove, WaypointBridgeAdd, WaypointBridgeRemove, WaypointBridgeMove);

NAMED_ENUM(LevelEditorOptionType, None, ToggleGrid, ChangeTheme, Undo, Redo);

NAMED_ENUM(LevelEditorSectionType, None, Layout, Waypoint, Camera, Helicopters, Info, Waves);

/// A button of the header that a key presses too.
struct LevelEditorShortcutData {
    Picture Icon;
    redoubt::Key Key = redoubt::Key::Space;

    /// "Q", "1"
    std::string KeyName() const;
};

struct LevelEditorToolData : LevelEditorShortcutData {
    LevelEditorToolType ToolType = LevelEditorToolType::None;
    /// Says how the tool is used.
    TextKey Hint;
    Color ActiveColor = Rgb(0xffc94a);
    Color PassiveColor = Rgb(0x64809f);
    /// The board does not pan while the tool holds something.
    bool LocksCamera = true;
    Color GizmoColor = Colors::kGold;

    void Describe(Fields& fields);
};

struct LevelEditorToolBarData {
    std::vector<LevelEditorToolData> Tools;
    float ToolUIWidth = 100;

    /// Throws `DataError` if there is none.
    const LevelEditorToolData& Of(LevelEditorToolType type) const;
    void Describe(Fields& fields);
};

struct LevelEditorOptionData : LevelEditorShortcutData {
    LevelEditorOptionType OptionType = LevelEditorOptionType::None;
    redoubt::Color Color = Rgb(0x58a6ea);

    void Describe(Fields& fields);
};

struct LevelEditorOptionsData {
    std::vector<LevelEditorOptionData> Options;
    float OptionUIWidth = 100;

    void Describe(Fields& fields);
};

/// The types of cell that can be worked on together; all others are dimmed.
struct LevelEditorLayerData {
    int ID = 0;
    std::vector<CellType> TypesIncluded;
    TextKey LayerName;
    Picture Icon;
    Color ActiveColor = Rgb(0xffc94a);
    Color PassiveColor = Rgb(0x64809f);
    /// The ground takes no clicks, so that they reach the grid.
    bool LockBackground = true;

    bool Includes(CellType type) const;
    bool TakesClicks(CellType type) const;
    void Describe(Fields& fields);
};

struct LevelEditorLayersData {
    std::vector<LevelEditorLayerData> Layers;

    /// Throws `DataError` if there is none.
    const LevelEditorLayerData& Of(int id) const;
    void Describe(Fields& fields);
};

/// One step of the work on a level, with the tools, panels and markers that it needs.
struct LevelEditorSectionData {
    /// Its place in the list.
    int Index = 0;
    TextKey Name;
    /// For a section without tools, which have their own.
    TextKey Hint;
    LevelEditorSectionType SectionType = LevelEditorSectionType::None;
    /// The first is in hand when the section is entered.
    std::vector<LevelEditorToolType> AvailableTools;
    std::vector<LevelEditorOptionType> AvailableOptions;
    bool IsLayersAvailable = false;
    bool ForceLayer = false;
    int ForceLayerID = 0;
    bool IsWaypointsAvailable = false;
    bool IsInfoAvailable = false;
    bool IsWavesAvailable = false;
    bool IsCameraZoneAvailable = false;
    bool IsHelicoptersAvailable = false;
    bool IsTunnelsAvailable = false;
    bool IsBridgesAvailable = false;
    bool IsLoadAvailable = false;

    bool IsToolAvailable(LevelEditorToolType type) const;
    void Describe(Fields& fields);
};

struct LevelEditorSectionsData {
    std::vector<LevelEditorSectionData> Sections;

    void Describe(Fields& fields);
};

struct CellPickerUIData {
    int TabWidth = 100;
    /// The entries in one column.
    int ColumnCount = 3;
    int ColumnWidth = 100;

    void Describe(Fields& fields);
};

struct LevelEditorInfoUIData {
    Color MainInfoBGColor;
    Color TurretsBGColor;
    Color PowerUpsBGColor;
    Color PiggyBank1BGColor;
    Color PiggyBank2BGColor;
    Color WavesBGColor;
    Color AttacksBGColor;

    void Describe(Fields& fields);
};

}  // namespace redoubt
