/*
 * Lists the fields of the board's settings and holds the lookups that go with them, for the
 * setting of a cell type and the colour of a handle. A member missing from its struct's Describe
 * is unknown to whatever goes through the fields, so a new one has to be added there too.
 */
#include "editor/settings/board_settings.h"

#include <algorithm>

namespace redoubt {

void GridData::Describe(Fields& fields) {
    FIELDS(Size, LineWidth, NormalLineColor, XAxisColor, YAxisColor, DrawFrontGrid, FrontLayerOpacity,
           FrontLayerSortingName, CameraPanSpeed, CameraZoomSpeed);
}

void CellTypeSetting::Describe(Fields& fields) {
    FIELDS(CellType, UseCenterAsPivot, CanChangePos, CanChangeRot, CanChangeScale, CanChangeFlipX, CanChangeFlipY,
           UseSpriteRotatation, UseSpriteSizeForScale, SnapPos, SnapRot, SnapScale, SnapPosValue, SnapRotAngle,
           SnapScaleValue, Name, Icon);
}

const CellTypeSetting* CellTypeSettings::GetCellSettingByType(CellType type) const {
    // The first match counts, so a second setting for the same type has no effect here.
    const auto found = std::ranges::find(Settings, type, &CellTypeSetting::CellType);
    // The pointer leads into Settings and is valid only until that vector changes.
    return found != Settings.end() ? &*found : nullptr;
}

void CellTypeSettings::Describe(Fields& fields) {
    FIELDS(Settings);
}

void LevelEditorWaypointsData::Describe(Fields& fields) {
    FIELDS(LineWidth, HasSnap, SnapValue, SpotScale, LineColors, SpotColors, PassiveAlpha);
}

Color LevelEditorSpotsData::ColorOf(int spot, bool isActive) const {
    // The two lists cycle separately. With three active and two passive colours, spot 2 gets
    // active colour 2 but passive colour 0.
    return CycledColor(isActive ? SpotActiveColors : SpotPassiveColors, spot);
}

void LevelEditorSpotsData::Describe(Fields& fields) {
    FIELDS(SpotActiveColors, SpotPassiveColors, SpotScale);
}

void LevelEditorSpansData::Describe(Fields& fields) {
    // Without this call the inherited colours and scale would be left out of the fields.
    LevelEditorSpotsData::Describe(fields);
    FIELDS(PointOffset, ActiveLineColor, PassiveLineColor, LineWidth, HasSnap, SnapValue);
}

void LevelEditorHelicoptersData::Describe(Fields& fields) {
    LevelEditorSpotsData::Describe(fields);
    FIELDS(HasPositionSnap, PositionSnapValue, HasRotationSnap, RotationSnapValue);
}

void LevelEditorCameraZoneSelectionData::Describe(Fields& fields) {
    FIELDS(LineWidth, StartMinX, StartMaxX, StartMinY, StartMaxY, LineColor, HandleColor, HandleScale, CenterOffset);
}

Color CycledColor(const std::vector<Color>& colors, int index) {
    // With three colours, index 4 gives colour 1. The check for an empty list has to come first,
    // as a remainder by zero is undefined. The index becomes unsigned in the remainder, so the
    // cycle holds from 0 upwards.
    return colors.empty() ? Colors::kWhite : colors[index % colors.size()];
}

}  // namespace redoubt
