/*
 * Lists the fields of the settings for tools, options, layers and sections, and answers questions
 * about them. Both Of methods throw DataError when nothing matches, so a caller gets a reference
 * and needs no null check. LevelEditorConfig::Validate relies on those throws to check that the
 * layers and tools named by the sections exist.
 */
#include "editor/settings/shell_settings.h"

#include <algorithm>

#include "base/strings.h"

namespace redoubt {

std::string LevelEditorShortcutData::KeyName() const {
    // A name such as Digit1 becomes 1, and a name without that word stays as it is.
    return Replace(NameOf(Key), "Digit", "");
}

void LevelEditorToolData::Describe(Fields& fields) {
    FIELDS(ToolType, Icon, Hint, ActiveColor, PassiveColor, Key, LocksCamera, GizmoColor);
}

const LevelEditorToolData& LevelEditorToolBarData::Of(LevelEditorToolType type) const {
    const auto found = std::ranges::find(Tools, type, &LevelEditorToolData::ToolType);
    if (found == Tools.end()) throw DataError("the tool bar lacks " + NameOf(type));
    // The reference leads into Tools and is valid only until that vector changes.
    return *found;
}

void LevelEditorToolBarData::Describe(Fields& fields) {
    FIELDS(Tools, ToolUIWidth);
}

void LevelEditorOptionData::Describe(Fields& fields) {
    FIELDS(OptionType, Icon, Color, Key);
}

void LevelEditorOptionsData::Describe(Fields& fields) {
    FIELDS(Options, OptionUIWidth);
}

bool LevelEditorLayerData::Includes(CellType type) const {
    return std::ranges::count(TypesIncluded, type) > 0;
}

bool LevelEditorLayerData::TakesClicks(CellType type) const {
    // With LockBackground set, a background cell still belongs to the layer but takes no clicks,
    // while the other included types do.
    return Includes(type) && (!LockBackground || type != CellType::Background);
}

void LevelEditorLayerData::Describe(Fields& fields) {
    FIELDS(ID, TypesIncluded, LayerName, Icon, ActiveColor, PassiveColor, LockBackground);
}

const LevelEditorLayerData& LevelEditorLayersData::Of(int id) const {
    // Ids are compared, not positions: with layers 0 and 5, asking for 5 works and asking for 1
    // throws.
    const auto found = std::ranges::find(Layers, id, &LevelEditorLayerData::ID);
    if (found == Layers.end()) throw DataError("there is no layer " + std::to_string(id));
    return *found;
}

void LevelEditorLayersData::Describe(Fields& fields) {
    FIELDS(Layers);
}

bool LevelEditorSectionData::IsToolAvailable(LevelEditorToolType type) const {
    // An empty list means that the section has no tools at all.
    return std::ranges::count(AvailableTools, type) > 0;
}

void LevelEditorSectionData::Describe(Fields& fields) {
    // Validate requires Index to equal the section's position, and it looks at ForceLayerID only
    // when ForceLayer is set.
    FIELDS(Index, Name, Hint, SectionType, AvailableTools, AvailableOptions, IsLayersAvailable, ForceLayer,
           ForceLayerID, IsWaypointsAvailable, IsInfoAvailable, IsWavesAvailable, IsCameraZoneAvailable,
           IsHelicoptersAvailable, IsTunnelsAvailable, IsBridgesAvailable, IsLoadAvailable);
}

void LevelEditorSectionsData::Describe(Fields& fields) {
    FIELDS(Sections);
}

void CellPickerUIData::Describe(Fields& fields) {
    // Validate refuses a ColumnCount below 1.
    FIELDS(TabWidth, ColumnCount, ColumnWidth);
}

void LevelEditorInfoUIData::Describe(Fields& fields) {
    FIELDS(MainInfoBGColor, TurretsBGColor, PowerUpsBGColor, PiggyBank1BGColor, PiggyBank2BGColor, WavesBGColor,
           AttacksBGColor);
}

}  // namespace redoubt
