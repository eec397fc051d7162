#pragma once

#include <string>

#include "engine/input/pointer.h"
#include "engine/scene/component.h"
#include "level/board/targetable.h"
#include "level/data/cell_kinds.h"

namespace redoubt {

class Sprite;
class TutorialObjectID;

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
    bool IsActive() const override { return Host().IsActive(); }
    Object& SceneObject() const override { return Host(); }

    static bool IsCameraMoving();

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
