/*
 * Builds the grid as child line objects, at each whole number from -Size to Size in both
 * directions. A Size of 2 gives five lines each way, and as many again for the front set.
 */
#include "editor/board/level_editor_grid.h"

#include "base/format.h"
#include "editor/settings/board_settings.h"
#include "engine/render/line.h"

namespace redoubt {

REGISTER_COMPONENT(LevelEditorGrid);

void LevelEditorGrid::Init(const GridData& data) {
    // Lines from an earlier Init would otherwise stay beneath the new ones.
    Host().DestroyChildren();
    for (const bool isHorizontal : {true, false}) {
        for (int value = -data.Size; value <= data.Size; ++value) {
            DrawLine(data, isHorizontal, value, false);
            if (data.DrawFrontGrid) DrawLine(data, isHorizontal, value, true);
        }
    }
    SetActive(true);
}

void LevelEditorGrid::DrawLine(const GridData& data, bool isHorizontal, int value, bool isFront) {
    const std::string name = Format("Line {0} {1} {2}", isHorizontal ? "X" : "Y", value, isFront ? "F" : "");
    const Ref<Line> line = Object::Create(name, Host())->Add<Line>();
    // One coordinate stays at the line's value while the other runs along it: with a Size of 10,
    // the horizontal line at 3 goes from (10, 3) to (-10, 3).
    const auto end = [&](int along) { return isHorizontal ? Vec2(along, value) : Vec2(value, along); };
    line->SetPoints({end(data.Size), end(-data.Size)});
    line->SetWidth(data.LineWidth);
    const Color axisColor = isHorizontal ? data.XAxisColor : data.YAxisColor;
    const Color color = value == 0 ? axisColor : data.NormalLineColor;
    line->SetColor(isFront ? color.WithAlpha(data.FrontLayerOpacity) : color);
    line->SetLayer(isFront ? data.FrontLayerSortingName : "Underground");
}

}  // namespace redoubt
