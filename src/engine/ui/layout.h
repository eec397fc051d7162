#pragma once

#include "engine/ui/widget.h"

namespace redoubt {

/// Places the active children of its object, but for those whose box is `free`, and gives an `auto` box their size.
class Layout : public Widget {
public:
    void Describe(Fields& fields) override;

    void SetPadding(const Insets& padding) {
        _padding = padding;
        ContentHasChanged();
    }
    void SetSpacing(Vec2 spacing) {
        _spacing = spacing;
        ContentHasChanged();
    }
    /// From (0, 0) at the bottom left to (1, 1).
    void SetAlign(Vec2 align) {
        _align = Anchor::At(align);
        ContentHasChanged();
    }

protected:
    /// A rectangle of `area` as the reader of the current language expects it.
    Rect Mirrored(const Rect& place, const Rect& area) const;

    Insets _padding;
    Vec2 _spacing{};
    Anchor _align;

private:
    bool _mirror = false;
};

/// Children in a line. Those with `flex` share the room that is left over; in a row that is too narrow those with an
/// `auto` width give way. A child of no length takes no spacing either.
class Stack : public Layout {
public:
    void Describe(Fields& fields) override;
    std::optional<float> ContentWidth() override;
    std::optional<float> ContentHeight(float width) override;
    bool Arrange(const Rect& area) override;

protected:
    explicit Stack(int axis) : _axis(axis) {}

private:
    struct Item {
        Box* box;
        Vec2 size;
    };

    void MeasureWidths();
    void Measure(float roomWidth);
    void ShareOut(float room);
    void Squeeze(float room);
    Vec2 Extent() const;
    bool TakesRoom(const Item& item) const { return item.size[_axis] > 0 || item.box->Flex() > 0; }

    int _axis;
    /// Across the line, children with an `auto` size fill it.
    bool _stretch = false;
    std::vector<Item> _items;
};

/// From left to right.
class Row : public Stack {
public:
    Row() : Stack(0) {}
};

/// From top to bottom.
class Column : public Stack {
public:
    Column() : Stack(1) {}
};

/// Cells of one size, row after row: in so many `columns`, in so many `rows`, or else as many to a row as fit, when
/// a short last row lines up as the grid is aligned.
class Grid : public Layout {
public:
    void Describe(Fields& fields) override;
    std::optional<float> ContentWidth() override;
    std::optional<float> ContentHeight(float width) override;
    bool Arrange(const Rect& area) override;

    void SetCell(Vec2 cell) {
        _cell = cell;
        ContentHasChanged();
    }
    /// 0 while the width decides.
    int Columns() const { return _columns; }
    void SetColumns(int columns) {
        _columns = columns;
        ContentHasChanged();
    }

private:
    int CellCount() const;
    /// Columns and rows in use.
    std::pair<int, int> Shape(float width) const;
    Vec2 Extent(float width) const;

    Vec2 _cell{100, 100};
    int _columns = 0;
    int _rows = 0;
};

/// For a pager's content: the first child lies on the box, and each next one `step` box widths further right, or
/// further left in a right-to-left language if it is `mirror`ed.
class PageRow : public Widget {
public:
    void Describe(Fields& fields) override;
    bool Arrange(const Rect& area) override;

    void SetStep(float step) {
        _step = step;
        ContentHasChanged();
    }

private:
    float _step = 1;
    bool _mirror = false;
};

/// Visits the boxes of the children that a layout on the object places.
void ForEachArranged(const Object& parent, auto visit) {
    for (int i = 0; i < parent.ChildCount(); ++i) {
        Object& child = parent.Child(i);
        if (!child.IsActive() || child.IsBeingDestroyed()) continue;
        if (Box& box = Box::Of(child); !box.IsFree()) visit(box);
    }
}

}  // namespace redoubt
