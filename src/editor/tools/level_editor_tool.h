#pragma once

#include "editor/settings/shell_settings.h"
#include "engine/scene/component.h"

namespace redoubt {

class BaseCell;
class LevelEditorSpot;
class LevelEditorToolGizmo;
struct CellTypeSetting;

/// One way of editing the board. It hears the clicks that `LevelEditorTools` hands it, and marks what it holds with a
/// gizmo. Unless it says otherwise, it lets go when the pointer does, and that completes an edit.
class LevelEditorTool : public Component {
public:
    LevelEditorToolType ToolType() const { return _toolType; }

    void Activate();
    void Deactivate();
    void ClearSelection();

    virtual void OnGridClick(Vec2 /*clickPos*/) {}
    virtual void OnCellClick(Ref<BaseCell>) {}
    virtual void OnTemplateClick(Ref<BaseCell>) {}
    /// Only the handles that this tool edits take presses while it is in hand.
    virtual void OnSpotClick(Ref<LevelEditorSpot>) {}

    void FrameUpdate() override;

protected:
    explicit LevelEditorTool(LevelEditorToolType type) : _toolType(type) {}

    /// Each frame while it holds something.
    virtual void Drag() {}
    /// When the pointer is released while it holds something.
    virtual void Drop();

    /// These also move the gizmo, so they are called again when the thing has moved.
    void Select(Vec2 centre, float size = 1);
    void Select(Ref<BaseCell> cell);
    void Select(Ref<LevelEditorSpot> spot);

    bool IsActive() const { return _isActive; }
    bool HasSelection() const { return _hasSelection; }
    Vec2 GizmoCenter() const;
    static const CellTypeSetting& SettingOf(const BaseCell& cell);
    static void RecordChange();

    Ref<BaseCell> _selectedCell;
    Ref<LevelEditorSpot> _selectedSpot;

private:
    LevelEditorToolType _toolType;
    Ref<LevelEditorToolGizmo> _gizmo;
    bool _isActive = false;
    bool _hasSelection = false;
};

}  // namespace redoubt
