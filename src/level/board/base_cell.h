#pragma once

#include <cstdint>
#include <string>

#include "engine/input/pointer.h"
#include "engine/scene/component.h"
#include "level/board/targetable.h"
#include "records/cell_kinds.h"

namespace redoubt {

class Sprite;
class TutorialObjectID;

/// A square of the board as the moves of a duel name it: by its lower left corner, in tenths of a cell, as an empty
/// cell's `x` and `y` name that cell. The other side's board is this one turned half a turn about the middle of the
/// cell (0, 0), the cell whose corner is the origin, so there the same square has both signs changed.
struct GridSquare {
    int16_t x = 0;
    int16_t y = 0;

    static GridSquare WithCorner(Vec2 corner);
    /// The square whose middle that is, as a one-cell piece of the board is named by its centre.
    static GridSquare Around(Vec2 middle) { return WithCorner(middle - 0.5f); }
    GridSquare Mirrored() const { return {static_cast<int16_t>(-x), static_cast<int16_t>(-y)}; }
    Vec2 Middle() const { return Vec2(x, y) / 10.0f + 0.5f; }
};

/// A piece of the board: ground, road, scenery, a turret or a marker. Its position is its lower left corner. Cells are
/// pooled, and all go back on `ON_CLEAR_LAYOUT`. One with a collider hears of taps in `OnTap`.
class BaseCell : public Component, public ITargetable, public PointerHandler {
public:
    /// It never reacts to taps.
    bool IsReadOnly = false;

    CellType GetCellType() const { return _cellType; }
    float Width() const { return _width; }
    float Height() const { return _height; }
    Vec2 GetCellSize() const { return {_width, _height}; }
    CellTheme GetTheme() const { return _cellTheme; }
    void SetTheme(CellTheme theme) { _cellTheme = theme; }
    /// The template's `sprite`; empty for a cell that names none.
    Ref<Sprite> GetSprite() const { return _sprite; }
    /// Empty unless its object has one.
    Ref<TutorialObjectID> GetTutorialObjectID() const;

    /// The id of its pool, as its layout record gives it.
    virtual std::string GetTemplateID() const { return {}; }
    void BackToPool();

    /// Cells that can be aimed at are square, so only the width counts.
    Vec2 Center() const override { return Position() + _width / 2; }
    /// The point lies on it; a point on its upper or right edge lies on the next. A cell without a size covers only its
    /// centre.
    bool Covers(Vec2 point) const;
    bool IsActive() const override { return Host().IsActive(); }
    Object& SceneObject() const override { return Host(); }

    static bool IsCameraMoving();
    /// A press on a cell, before the cell looks at it. The level editor listens while it is open.
    static Signal<Ref<BaseCell>>& OnPressed();

    // An override of any of these calls it too.
    void Describe(Fields& fields) override;
    void OnActivated() override;
    void OnPointerDown(const PointerEvent& event) override;

protected:
    explicit BaseCell(CellType type = CellType::None) : _cellType(type) {}

    /// False if the last press was not meant for this cell: it was on the interface, or part of a pinch or a pan.
    bool WasTapMeant() const { return !_isOverUI && !IsCameraMoving(); }

    bool _isOverUI = false;

private:
    void OnClickCellInLevelEditor();

    CellTheme _cellTheme = CellTheme::None;
    CellType _cellType;
    float _width = 1;
    float _height = 1;
    OptionalRef<Sprite> _sprite;
};

/// A cell that is in a list of its kind for as long as it is active, in the order of activation. Walk a copy of the
/// list if cells may come or go meanwhile.
template <class Self>
class ListedCell : public BaseCell {
public:
    void OnActivated() override {
        BaseCell::OnActivated();
        _list.push_back(static_cast<Self*>(this));
    }
    void OnDeactivated() override { std::erase(_list, Ref<Self>(static_cast<Self*>(this))); }

protected:
    ListedCell(CellType type, std::vector<Ref<Self>>& list) : BaseCell(type), _list(list) {}

private:
    std::vector<Ref<Self>>& _list;
};

}  // namespace redoubt
