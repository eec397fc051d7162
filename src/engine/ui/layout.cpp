/*
 * Places children in a line, in a grid or page by page. `Stack` refills `_items` for each question
 * it is asked, and `Extent` sums up whatever sizes stand there at that moment, so the order of the
 * measuring steps matters. `Grid` works from the number of cells and the width alone. The y axis
 * points up, so rows and columns of children count downwards from a top left corner.
 */
#include "engine/ui/layout.h"

#include "base/numbers.h"
#include "engine/text/translations.h"

namespace redoubt {
namespace {

// Makes a flowing grid measure as a single row: at a cell width of 100 without spacing it has room
// for 10,000 cells.
constexpr float kUnlimitedWidth = 1e6f;

/// The top left corner of a block of this size in the room.
Vec2 TopLeft(const Rect& room, Vec2 size, Vec2 align) {
    // A block of 40 by 20 in a room of 100 by 100 at zero, aligned (0.5, 1), has its bottom left
    // at (30, 80) and so its top left at (30, 100).
    return room.min + (room.Size() - size) * align + Vec2(0, size.y);
}

Rect Below(Vec2 topLeft, Vec2 size) {
    return {topLeft - Vec2(0, size.y), topLeft + Vec2(size.x, 0)};
}

}  // namespace

REGISTER_COMPONENT(Row);
REGISTER_COMPONENT(Column);
REGISTER_COMPONENT(Grid);
REGISTER_COMPONENT(PageRow);

void Layout::Describe(Fields& fields) {
    FIELDS(_padding, _spacing, _align, _mirror);
}

Rect Layout::Mirrored(const Rect& place, const Rect& area) const {
    if (!_mirror || !Translations::Current().rightToLeft) return place;
    // Reflects about the middle of the area: from 0 to 100, a place from 10 to 30 moves to 70 to
    // 90. The ends swap roles, so min stays below max.
    const float ends = area.min.x + area.max.x;
    return {{ends - place.max.x, place.min.y}, {ends - place.min.x, place.max.y}};
}

void Stack::Describe(Fields& fields) {
    Layout::Describe(fields);
    FIELDS(_stretch);
}

std::optional<float> Stack::ContentWidth() {
    MeasureWidths();
    return Extent().x + _padding.Total().x;
}

std::optional<float> Stack::ContentHeight(float width) {
    Measure(width - _padding.Total().x);
    return Extent().y + _padding.Total().y;
}

bool Stack::Arrange(const Rect& area) {
    const Rect room = _padding.Shrink(area);
    const int across = 1 - _axis;
    Measure(room.Size().x);
    // Only here is a column's height known. While `ContentHeight` works it out, children with flex
    // count with the height they want.
    if (_axis == 1) ShareOut(room.Size().y);

    float along = TopLeft(room, Extent(), _align.Pivot())[_axis];
    for (Item& item : _items) {
        if (_stretch && item.box->IsAuto(across)) item.size[across] = room.Size()[across];
        Vec2 corner = TopLeft(room, item.size, _align.Pivot());
        // Across the line each child is aligned by itself; along it the running position counts.
        corner[_axis] = along;
        item.box->Place(Mirrored(Below(corner, item.size), area));
        // A column runs down, against the y axis.
        if (TakesRoom(item)) along += (item.size[_axis] + _spacing[_axis]) * (_axis == 0 ? 1.0f : -1.0f);
    }
    return true;
}

void Stack::MeasureWidths() {
    _items.clear();
    ForEachArranged(Host(), [this](Box& box) { _items.push_back({&box, {box.WantedWidth(), 0}}); });
}

// Widths come first, because the height of a wrapped text depends on them.
void Stack::Measure(float roomWidth) {
    MeasureWidths();
    if (_axis == 0) {
        ShareOut(roomWidth);
        Squeeze(roomWidth);
    }
    for (Item& item : _items) {
        // The width is settled before the height is asked, so a text in a column wraps at the
        // width it will really have.
        if (_axis == 1 && item.box->IsAuto(0)) item.size.x = _stretch ? roomWidth : std::min(item.size.x, roomWidth);
        item.size.y = item.box->WantedHeight(item.size.x);
    }
}

void Stack::ShareOut(float room) {
    float allFlex = 0;
    for (Item& item : _items) {
        allFlex += item.box->Flex();
        // Zeroed so that `Extent` counts only fixed sizes and gaps. In a room of 300 with 100
        // fixed and no spacing, flex 1 and 3 get 50 and 150.
        if (item.box->Flex() > 0) item.size[_axis] = 0;
    }
    if (allFlex == 0) return;
    const float spare = std::max(room - Extent()[_axis], 0.0f);
    for (Item& item : _items) {
        if (item.box->Flex() > 0) item.size[_axis] = item.box->Limited(spare * item.box->Flex() / allFlex, _axis);
    }
}

void Stack::Squeeze(float room) {
    const float excess = Extent().x - room;
    if (excess <= 0) return;
    const auto give = [](const Item& item) { return item.box->IsAuto(0) ? item.size.x - item.box->Limited(0, 0) : 0; };
    // The widest gives way first, so that a long caption shrinks and the icon beside it does not.
    for (float left = excess; left > 0.01f && !_items.empty();) {
        Item& widest = *std::ranges::max_element(_items, {}, give);
        // Taking half at a time lets another child become the widest. Widths of 200 and 40 without
        // lower limits, 120 too wide, give 100 and then 20, both from the first, and end at 80 and
        // 40.
        const float taken = std::min(left, give(widest) * 0.5f);
        // Nobody has anything left to give, so the row stays too wide instead of looping on.
        if (taken < 0.01f) break;
        widest.size.x -= taken;
        left -= taken;
    }
}

Vec2 Stack::Extent() const {
    const int across = 1 - _axis;
    Vec2 extent{};
    float gap = 0;
    for (const Item& item : _items) {
        // The gap is 0 before the first child and the spacing from then on: three children of 50
        // with a spacing of 10 make 170.
        if (TakesRoom(item)) extent[_axis] += std::exchange(gap, _spacing[_axis]) + item.size[_axis];
        extent[across] = std::max(extent[across], item.size[across]);
    }
    return extent;
}

void Grid::Describe(Fields& fields) {
    Layout::Describe(fields);
    FIELDS(_cell, _columns, _rows);
}

std::optional<float> Grid::ContentWidth() {
    return Extent(kUnlimitedWidth).x + _padding.Total().x;
}

std::optional<float> Grid::ContentHeight(float width) {
    return Extent(width).y + _padding.Total().y;
}

bool Grid::Arrange(const Rect& area) {
    // Plain numbers rather than a structured binding, which the lambda below would capture.
    const std::pair<int, int> shape = Shape(area.Size().x);
    const int columns = shape.first;
    const int rows = shape.second;
    const Vec2 corner = TopLeft(_padding.Shrink(area), Extent(area.Size().x), _align.Pivot());
    // Cells that flow, as many to a row as fit, are laid out as lines of text are: a short last row lines up as the
    // grid is aligned, in the middle of a centred one. In a grid of so many columns each cell keeps to its column.
    const bool flows = _columns == 0 && _rows == 0;
    const int missing = rows * columns - CellCount();
    // Seven cells in rows of three leave two missing; centred, with 110 from cell to cell, the
    // last row starts 110 further right.
    const float shortfall = flows ? static_cast<float>(missing) * (_cell + _spacing).x * _align.Pivot().x : 0;
    int index = 0;
    ForEachArranged(Host(), [&](Box& box) {
        const int row = index / columns;
        const Vec2 offset = Vec2(index % columns, -row) * (_cell + _spacing) + Vec2(row == rows - 1 ? shortfall : 0, 0);
        box.Place(Mirrored(Below(corner + offset, _cell), area));
        ++index;
    });
    return true;
}

std::pair<int, int> Grid::Shape(float width) const {
    constexpr float kRoundingSlack = 0.01f;
    const int count = CellCount();
    // The last cell needs no spacing after it, so one is added to the width: 320 holds (320 + 10)
    // / 110 = 3 cells of 100. The slack keeps rounding from losing a cell that just fits.
    const int fitting = FloorToInt((width - _padding.Total().x + _spacing.x + kRoundingSlack) / (_cell + _spacing).x);
    const int wanted = _columns > 0 ? _columns : _rows > 0 ? (count + _rows - 1) / _rows : fitting;
    // At least one column, even without children or in a narrow box, keeps the division below
    // valid. No cells then give no rows, which `Extent` turns into no size.
    const int columns = std::max(std::min(wanted, count), 1);
    return {columns, (count + columns - 1) / columns};
}

int Grid::CellCount() const {
    int count = 0;
    ForEachArranged(Host(), [&](Box&) { ++count; });
    return count;
}

Vec2 Grid::Extent(float width) const {
    const auto [columns, rows] = Shape(width);
    return rows == 0 ? Vec2{} : Vec2(columns, rows) * (_cell + _spacing) - _spacing;
}

void PageRow::Describe(Fields& fields) {
    FIELDS(_step, _mirror);
}

bool PageRow::Arrange(const Rect& area) {
    const float step = _mirror && Translations::Current().rightToLeft ? -_step : _step;
    Vec2 centre = area.Centre();
    ForEachArranged(Host(), [&](Box& box) {
        // Uses `_step` without the sign of the direction, since a negative width would turn the
        // rectangle inside out.
        const float width = box.IsAuto(0) ? area.Size().x * _step : box.WantedWidth();
        const Vec2 half = Vec2(width, box.IsAuto(1) ? area.Size().y : box.WantedHeight(width)) * 0.5f;
        box.Place({centre - half, centre + half});
        centre.x += area.Size().x * step;
    });
    return true;
}

}  // namespace redoubt
