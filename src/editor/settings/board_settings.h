#pragma once

#include <string>
#include <vector>

#include "base/color.h"
#include "engine/render/picture.h"
#include "engine/text/translations.h"
#include "level/board/cell_template.h"
#include "records/cell_kinds.h"

namespace redoubt {

struct GridData {
    /// From the origin to each edge, in cells.
    int Size = 30;
    float LineWidth = 0.03f;
    Color NormalLineColor{0.5f, 0.5f, 0.5f, 1};
    Color XAxisColor{1, 0, 0, 1};
    Color YAxisColor{0, 1, 0, 1};
    /// A second grid is drawn over the cells.
    bool DrawFrontGrid = false;
    float FrontLayerOpacity = 0;
    std::string FrontLayerSortingName;
    float CameraPanSpeed = 1;
    float CameraZoomSpeed = 1;

    void Describe(Fields& fields);
};

/// What the tools may do to one type of cell.
struct CellTypeSetting {
    redoubt::CellType CellType = redoubt::CellType::None;
    /// Its position is its middle rather than its lower left corner.
    bool UseCenterAsPivot = false;
    bool CanChangePos = false;
    bool CanChangeRot = false;
    bool CanChangeScale = false;
    bool CanChangeFlipX = false;
    bool CanChangeFlipY = false;
    /// Its picture turns, not the cell.
    bool UseSpriteRotatation = false;
    /// Its picture is tiled, and grows by more tiles.
    bool UseSpriteSizeForScale = false;
    bool SnapPos = false;
    bool SnapRot = false;
    bool SnapScale = false;
    float SnapPosValue = 0;
    float SnapRotAngle = 0;
    float SnapScaleValue = 0;
    TextKey Name;
    Picture Icon;

    void Describe(Fields& fields);
};

struct CellTypeSettings {
    std::vector<CellTypeSetting> Settings;

    /// Null if there is none.
    const CellTypeSetting* GetCellSettingByType(CellType type) const;
    void Describe(Fields& fields);
};

struct LevelEditorWaypointsData {
    float LineWidth = 0;
    bool HasSnap = false;
    float SnapValue = 0;
    float SpotScale = 1;
    std::vector<Color> LineColors;
    std::vector<Color> SpotColors;
    float PassiveAlpha = 0;

    void Describe(Fields& fields);
};

/// The handles of a span or a route, with a colour for each.
struct LevelEditorSpotsData {
    std::vector<Color> SpotActiveColors;
    std::vector<Color> SpotPassiveColors;
    float SpotScale = 1;

    Color ColorOf(int spot, bool isActive) const;
    void Describe(Fields& fields);
};

struct LevelEditorSpansData : LevelEditorSpotsData {
    /// A new span ends where the path is nearest to a point this far up and right of its start.
    float PointOffset = 0;
    Color ActiveLineColor;
    Color PassiveLineColor;
    float LineWidth = 0;
    bool HasSnap = false;
    float SnapValue = 0;

    void Describe(Fields& fields);
};

using LevelEditorTunnelsData = LevelEditorSpansData;
using LevelEditorBridgesData = LevelEditorSpansData;

struct LevelEditorHelicoptersData : LevelEditorSpotsData {
    bool HasPositionSnap = false;
    float PositionSnapValue = 0;
    bool HasRotationSnap = false;
    float RotationSnapValue = 0;

    void Describe(Fields& fields);
};

struct LevelEditorCameraZoneSelectionData {
    float LineWidth = 0;
    float StartMinX = 0;
    float StartMaxX = 0;
    float StartMinY = 0;
    float StartMaxY = 0;
    Color LineColor;
    Color HandleColor;
    float HandleScale = 1;
    /// How near the origin a side of the camera's limits can be dragged.
    float CenterOffset = 0;

    void Describe(Fields& fields);
};

/// Starts again from the first when the colours run out.
Color CycledColor(const std::vector<Color>& colors, int index);

}  // namespace redoubt
