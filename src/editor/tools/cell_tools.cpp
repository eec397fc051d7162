/*
 * Edits the cells of the board by clicking and dragging. In most of these tools a click selects a
 * cell, the base tool then calls Drag in each frame, and Drop finishes the edit on release. The
 * tools built on CellChangeTool first ask the settings of the cell's type whether the change is
 * allowed. Placing and removing do their work on a click instead, and so replace Drop.
 */
#include <set>

#include "editor/input/level_editor_input.h"
#include "editor/level_editor.h"
#include "editor/settings/board_settings.h"
#include "editor/tools/drag_rules.h"
#include "editor/tools/level_editor_tool.h"
#include "engine/render/sprite.h"
#include "level/board/base_cell.h"
#include "level/board/palm_order.h"

namespace redoubt {

// The tools that work on the cells of the board.
namespace {

constexpr float kHalfCell = 0.5f;

// Without snapping the step is 0, which makes the cell follow the pointer exactly.
Vec2 DraggedPosition(const BaseCell& cell, const CellTypeSetting& setting) {
    return StepTowards(cell.Position(), LevelEditorInput::CurrentMousePos(),
                       setting.SnapPos ? setting.SnapPosValue : 0);
}

void MoveCell(BaseCell& cell, Vec2 position) {
    cell.SetPosition(position);
    // The sorting order is refreshed after the move, so that it can take the new position into
    // account. Cells without a PalmOrder skip this.
    if (const auto order = cell.Host().GetInChildren<PalmOrder>()) order->UpdateSortingOrder();
}

/// Marks a square or a cell, and puts there what is then chosen in the picker.
class CellPlaceTool : public LevelEditorTool {
public:
    CellPlaceTool() : LevelEditorTool(LevelEditorToolType::Place) {}

    void OnGridClick(Vec2 clickPos) override {
        // Selecting a bare square leaves _selectedCell as it was. Without this line, a cell marked
        // earlier would be removed by the next choice in the picker.
        ClearSelection();
        // The middle of the clicked square: a click at (3.7, 2.2) marks (3.5, 2.5).
        Select(glm::floor(clickPos) + kHalfCell);
    }

    void OnCellClick(Ref<BaseCell> cell) override { Select(cell); }

    void OnTemplateClick(Ref<BaseCell> cellTemplate) override {
        if (!HasSelection()) return;
        // The gizmo stands on the middle of the mark. A cell whose pivot is its corner is put half
        // a cell lower and further left: a mark at (3.5, 2.5) gives (3, 2).
        const Vec2 position = GizmoCenter() - (SettingOf(*cellTemplate).UseCenterAsPivot ? 0 : kHalfCell);
        if (_selectedCell) LevelEditor::Instance->RemoveCell(_selectedCell);
        LevelEditor::Instance->AddCell(*cellTemplate, position);
        // Called by its full name, because the override below does nothing. This one records the
        // change and takes the mark away.
        LevelEditorTool::Drop();
    }

private:
    // The base would let go as soon as the click is released, and the mark has to last until
    // something is chosen in the picker.
    void Drop() override {}
};

class CellRemoveTool : public LevelEditorTool {
public:
    CellRemoveTool() : LevelEditorTool(LevelEditorToolType::Remove) {}

    void OnCellClick(Ref<BaseCell> cell) override {
        Select(cell);
        LevelEditor::Instance->RemoveCell(cell);
        RecordChange();
    }

private:
    // The click has already recorded the removal, so the release only clears the mark.
    void Drop() override { ClearSelection(); }
};

/// Changes a cell in a way that not every type allows.
class CellChangeTool : public LevelEditorTool {
public:
    void OnGridClick(Vec2) override { ClearSelection(); }

    void OnCellClick(Ref<BaseCell> cell) override {
        // _isAllowed points to a member of the settings, so each derived tool names its own flag
        // and shares this check.
        if (!(SettingOf(*cell).*_isAllowed)) return;
        Select(cell);
        Begin();
    }

protected:
    CellChangeTool(LevelEditorToolType type, bool CellTypeSetting::*isAllowed)
        : LevelEditorTool(type), _isAllowed(isAllowed) {}

    virtual void Begin() {}
    // Valid only while a cell is held, as in Drag and Drop.
    const CellTypeSetting& Setting() const { return SettingOf(*_selectedCell); }

private:
    bool CellTypeSetting::*_isAllowed;
};

class CellMoveTool : public CellChangeTool {
public:
    CellMoveTool() : CellChangeTool(LevelEditorToolType::Move, &CellTypeSetting::CanChangePos) {}

private:
    void Drag() override {
        MoveCell(*_selectedCell, DraggedPosition(*_selectedCell, Setting()));
        // Selecting the cell again brings the gizmo along. It does not fetch a second one.
        Select(_selectedCell);
    }
};

class CellRotateTool : public CellChangeTool {
public:
    CellRotateTool() : CellChangeTool(LevelEditorToolType::Rotate, &CellTypeSetting::CanChangeRot) {}

private:
    void Begin() override { _drag.Begin(LevelEditorInput::CurrentMousePos()); }
    void Drag() override { Turn(_drag.Follow(LevelEditorInput::CurrentMousePos(), Step())); }

    void Drop() override {
        // A press without a drag turns the cell by one step. This has to come before the base
        // Drop, which clears _selectedCell.
        Turn(_drag.Release(LevelEditorInput::CurrentMousePos(), Step()));
        LevelEditorTool::Drop();
    }

    float Step() const { return Setting().SnapRot ? Setting().SnapRotAngle : 0; }

    void Turn(float degrees) const {
        // Some types turn only their sprite, and the cell's own object keeps its rotation.
        Object& turned = Setting().UseSpriteRotatation ? _selectedCell->GetSprite()->Host() : _selectedCell->Host();
        // Keeps the angle from 0 up to, but not including, 360: 270 + 90 becomes 0, and 0 - 90
        // becomes 270.
        turned.SetLocalRotation(glm::mod(turned.LocalRotation() + degrees, 360.f));
    }

    TurnDrag _drag;
};

class CellScaleTool : public CellChangeTool {
public:
    CellScaleTool() : CellChangeTool(LevelEditorToolType::Scale, &CellTypeSetting::CanChangeScale) {}

private:
    void Begin() override { _drag.Begin(LevelEditorInput::CurrentMousePos()); }

    void Drag() override {
        const CellTypeSetting& setting = Setting();
        const Vec2 growth =
            _drag.Follow(LevelEditorInput::CurrentMousePos(), setting.SnapScale ? setting.SnapScaleValue : 0);
        // Sprites sized this way grow in width and height separately. Other cells are scaled by
        // the vertical part of the drag alone.
        if (setting.UseSpriteSizeForScale) {
            Sprite& tiles = *_selectedCell->GetSprite();
            tiles.SetSize(tiles.GetSize() + growth);
        } else {
            Object& cell = _selectedCell->Host();
            // SnapScaleValue is also the smallest scale, even with snapping off. With 0.25,
            // dragging down stops at 0.25.
            cell.SetLocalScale(glm::max(cell.LocalScale() + growth.y, setting.SnapScaleValue));
        }
    }

    ScaleDrag _drag;
};

class CellMirrorXTool : public CellChangeTool {
public:
    CellMirrorXTool() : CellChangeTool(LevelEditorToolType::MirrorX, &CellTypeSetting::CanChangeFlipX) {}

private:
    // Mirrors on release, so one press flips the sprite once, however long it is held. The flip
    // needs _selectedCell, so it precedes the base Drop.
    void Drop() override {
        _selectedCell->GetSprite()->SetFlipX(!_selectedCell->GetSprite()->FlipX());
        LevelEditorTool::Drop();
    }
};

class CellMirrorYTool : public CellChangeTool {
public:
    CellMirrorYTool() : CellChangeTool(LevelEditorToolType::MirrorY, &CellTypeSetting::CanChangeFlipY) {}

private:
    void Drop() override {
        _selectedCell->GetSprite()->SetFlipY(!_selectedCell->GetSprite()->FlipY());
        LevelEditorTool::Drop();
    }
};

/// Drags a copy out of a cell. With the brush on (C, and V for off) it leaves one on every square that it reaches.
class CellCloneTool : public LevelEditorTool {
public:
    CellCloneTool() : LevelEditorTool(LevelEditorToolType::Clone) {}

    void OnCellClick(Ref<BaseCell> cell) override {
        // The copy is what gets selected and dragged. It starts right on top of the original,
        // which stays where it is.
        Select(LevelEditor::Instance->AddCell(*cell, cell->Position()));
        _source = cell->Position();
    }

    void FrameUpdate() override {
        // The keys are read before the base runs Drag, so a change of brush already counts in this
        // frame.
        if (IsActive() && Input::KeyWentDown(Key::C)) _hasBrush = true;
        if (IsActive() && Input::KeyWentDown(Key::V)) _hasBrush = false;
        LevelEditorTool::FrameUpdate();
    }

private:
    void Drag() override {
        const CellTypeSetting& setting = SettingOf(*_selectedCell);
        const Vec2 destination = DraggedPosition(*_selectedCell, setting);
        if (_hasBrush) {
            // The brush needs snapping, as it works square by square. MarkPainted comes last
            // because it also marks: the original's square must be ruled out before it is called.
            if (!setting.SnapPos || destination == _source || !MarkPainted(destination)) return;
            // The first stroke carries the copy off its original, where it must not stay.
            if (_selectedCell->Position() != _source)
                Select(LevelEditor::Instance->AddCell(*_selectedCell, destination));
        }
        MoveCell(*_selectedCell, destination);
        Select(_selectedCell);
    }

    void Drop() override {
        // Marks the square where the copy came to rest, so that the brush does not put another
        // there. The base Drop would clear _selectedCell first.
        MarkPainted(_selectedCell->Position());
        LevelEditorTool::Drop();
    }

    /// False if it was already.
    bool MarkPainted(Vec2 square) { return _duplicatedCellsPos.emplace(square.x, square.y).second; }

    bool _hasBrush = false;
    Vec2 _source{};
    std::set<std::pair<float, float>> _duplicatedCellsPos;
};

}  // namespace

// CellChangeTool is not registered: its constructor is protected, and it serves only as a base.
REGISTER_COMPONENT(CellPlaceTool);
REGISTER_COMPONENT(CellRemoveTool);
REGISTER_COMPONENT(CellMoveTool);
REGISTER_COMPONENT(CellRotateTool);
REGISTER_COMPONENT(CellScaleTool);
REGISTER_COMPONENT(CellMirrorXTool);
REGISTER_COMPONENT(CellMirrorYTool);
REGISTER_COMPONENT(CellCloneTool);

}  // namespace redoubt
