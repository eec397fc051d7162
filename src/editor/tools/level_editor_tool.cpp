/*
 * Carries a tool through an edit. A derived tool selects something, FrameUpdate then calls Drag in
 * each frame and Drop on release, and the base Drop records the change and clears the selection.
 * The gizmo is borrowed from a pool by the first Select and handed back by ClearSelection, and a
 * camera lock lasts just as long.
 */
#include "editor/tools/level_editor_tool.h"

#include "app/events/event_manager.h"
#include "app/pools/pool_object_manager.h"
#include "editor/board/level_editor_camera.h"
#include "editor/markers/level_editor_spot.h"
#include "editor/settings/level_editor_config.h"
#include "engine/render/sprite.h"
#include "level/board/base_cell.h"

namespace redoubt {

/// The frame, with a tool's colour and icon, around what the tool holds.
class LevelEditorToolGizmo : public Component {
public:
    void Init(const LevelEditorToolData& tool) {
        constexpr float kIconAlpha = 0.5f;
        _border->SetColor(tool.GizmoColor);
        _icon->SetColor(tool.GizmoColor.WithAlpha(kIconAlpha));
        _icon->SetPicture(tool.Icon);
    }

    void Describe(Fields& fields) override { FIELDS(_border, _icon); }

private:
    Ref<Sprite> _border;
    Ref<Sprite> _icon;
};

REGISTER_COMPONENT(LevelEditorToolGizmo);

void LevelEditorTool::Activate() {
    ClearSelection();
    _isActive = true;
}

void LevelEditorTool::Deactivate() {
    ClearSelection();
    _isActive = false;
}

void LevelEditorTool::ClearSelection() {
    _selectedCell = nullptr;
    _selectedSpot = nullptr;
    _hasSelection = false;
    // Uses the same name as the Pause in Select, and runs even if this tool did not pause the
    // camera.
    LevelEditorCamera::Instance->Resume(NameOf(_toolType));
    // The field is emptied as the gizmo is handed back, so clearing twice returns it only once.
    if (_gizmo) PoolObjectManager::BackToPool(std::exchange(_gizmo, nullptr)->Host());
}

void LevelEditorTool::Select(Vec2 centre, float size) {
    // Gives the old value while setting the new one, so only the first Select of an edit gets in
    // here. Later ones just move the gizmo.
    if (!std::exchange(_hasSelection, true)) {
        const LevelEditorToolData& data = LevelEditorConfig::Get().ToolbarData.Of(_toolType);
        if (data.LocksCamera) LevelEditorCamera::Instance->Pause(NameOf(_toolType));
        _gizmo = PoolObjectManager::GetObject<LevelEditorToolGizmo>(PoolIds::LEVEL_EDITOR_GIZMO, Host());
        _gizmo->Init(data);
    }
    _gizmo->SetPosition(centre);
    _gizmo->Host().SetLocalScale(size);
}

void LevelEditorTool::Select(Ref<BaseCell> cell) {
    _selectedCell = cell;
    // The frame is square and takes the shorter side: a cell of 3 by 1 gets size 1.
    Select(cell->Center(), std::min(cell->Width(), cell->Height()));
}

void LevelEditorTool::Select(Ref<LevelEditorSpot> spot) {
    _selectedSpot = spot;
    Select(spot->Position());
}

Vec2 LevelEditorTool::GizmoCenter() const {
    return _gizmo->Position();
}

void LevelEditorTool::FrameUpdate() {
    if (!_hasSelection) return;
    // The frame of the release calls Drop alone, without a last Drag.
    if (Input::PointerWentUp()) {
        Drop();
    } else {
        Drag();
    }
}

void LevelEditorTool::Drop() {
    RecordChange();
    ClearSelection();
}

const CellTypeSetting& LevelEditorTool::SettingOf(const BaseCell& cell) {
    // Static, because the caller gets a reference that must outlive this call.
    static const CellTypeSetting kUntouchable;
    const CellTypeSetting* setting = LevelEditorConfig::Get().CellSettings.GetCellSettingByType(cell.GetCellType());
    return setting != nullptr ? *setting : kUntouchable;
}

void LevelEditorTool::RecordChange() {
    EventManager::Fire(EventKeys::ON_LEVEL_EDITOR_RECORD_CHANGE);
}

}  // namespace redoubt
