/*
 * Builds a level's board, photographs the area inside its camera bounds and clears the cells
 * again, all within one call. The layout setup is made on first use and kept for later previews.
 */
#include "level/board/level_preview_manager.h"

#include "engine/render/camera.h"
#include "level/board/level_layout_setup.h"
#include "records/level_data.h"

namespace redoubt {
namespace {

constexpr float kPixelsPerCell = 15;

}  // namespace

REGISTER_COMPONENT(LevelPreviewManager);

void LevelPreviewManager::Describe(Fields& fields) {
    FIELDS(_camera);
}

Picture LevelPreviewManager::ShowLevel(const LevelData& level) {
    if (!Instance->_setup) Instance->_setup = LevelLayoutSetup::CreateInstance();
    Instance->_setup->Setup(level.Layout);
    Picture picture = Instance->Render(level.Layout.CameraBounds);
    LevelLayoutSetup::BackToPool();
    return picture;
}

Picture LevelPreviewManager::Render(const CameraBounds& bounds) {
    const Rect area = bounds.Area();
    _camera->SetPosition(area.Centre());
    // The size is half the height of the area. With bounds of 16 by 9 cells it is 4.5, and the
    // picture measures 240 by 135 pixels.
    _camera->SetSize(area.Size().y / 2);
    const Vec2 pixels = area.Size() * kPixelsPerCell;
    return _camera->Photograph(static_cast<int>(pixels.x), static_cast<int>(pixels.y));
}

}  // namespace redoubt
