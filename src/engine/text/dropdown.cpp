/*
 * Turns a button into a chooser. A press creates the list from a template, lays one button per
 * option in a grid and places the panel near the button; a click on an option closes the list and
 * then reports the change. `_openList` is set only while the list stands, and `_value` is kept
 * within the options.
 */
#include "engine/text/dropdown.h"

#include "engine/input/input.h"
#include "engine/render/screen.h"
#include "engine/text/label.h"

namespace redoubt {
namespace {

constexpr float kRowHeight = 44;
constexpr float kLeastColumnWidth = 180;
constexpr float kPadding = 8;
constexpr int kMostRows = 14;

/// Where the options stand, column by column.
struct OptionGrid {
    // 30 options make 3 columns of 10 rows. The count must be at least 1, or `rows` would divide
    // by zero; `OnPressed` returns early when there are none.
    OptionGrid(int count, float wantedWidth)
        : columns((count + kMostRows - 1) / kMostRows),
          rows((count + columns - 1) / columns),
          cell(std::min(std::max(wantedWidth - 2 * kPadding, kLeastColumnWidth),
                        (Screen::Size().x - 2 * kPadding) / columns),
               kRowHeight) {}

    Vec2 Size() const { return cell * Vec2(columns, rows) + 2 * kPadding; }

    Rect CellOf(int index) const {
        // Options run down each column while y grows upwards: with 10 rows, index 12 stands in
        // column 1, 7 rows above the bottom one.
        const Vec2 corner = cell * Vec2(index / rows, rows - 1 - index % rows) + kPadding;
        return {corner, corner + cell};
    }

    // The constructor relies on this order: `rows` and `cell` are worked out from `columns`.
    int columns;
    int rows;
    Vec2 cell;
};

/// Below the button, and moved as far as it must be to stay on the screen.
Rect PanelArea(const Rect& button, Vec2 size) {
    // The lower bound is applied last, so a panel larger than the screen starts at its bottom left
    // corner.
    const Vec2 corner = glm::max(Vec2(0), glm::min(button.min - Vec2(0, size.y), Screen::Size() - size));
    return {corner, corner + size};
}

/// `area` is measured from the bottom left of the parent.
void PutAt(Object& object, const Rect& area) {
    Box& box = Box::Of(object);
    box.SetAnchor(Anchor::At({0, 0}));
    box.SetPivot({0.5f, 0.5f});
    box.SetSize(area.Size());
    object.SetLocalPosition(area.Centre());
}

}  // namespace

REGISTER_COMPONENT(Dropdown);

void Dropdown::Describe(Fields& fields) {
    Button::Describe(fields);
    FIELDS(_caption, _list, _option, _options, _value);
}

void Dropdown::OnCreated() {
    Button::OnCreated();
    SetValue(_value);
}

void Dropdown::OnDeactivated() {
    Button::OnDeactivated();
    Close();
}

void Dropdown::LateUpdate() {
    if (Input::KeyWentDown(Key::Escape)) Close();
}

void Dropdown::SetOptions(std::vector<std::string> options) {
    Close();
    _options = std::move(options);
    // Brings the old index into the new list: 5 becomes 2 when three options are left.
    SetValue(_value);
}

void Dropdown::SetValue(int index) {
    // Without options the upper end is -1, and the outer `max` makes it 0.
    _value = std::max(0, std::min(index, static_cast<int>(_options.size()) - 1));
    _caption->SetText(ChosenText());
}

void Dropdown::OnPressed() {
    if (_options.empty() || IsOpen()) return;
    _openList = _list.Create();
    _openList->Clicked.Connect(this, &Dropdown::Close);

    const int count = static_cast<int>(_options.size());
    const Rect button = GetBox().ScreenBounds();
    const OptionGrid grid(count, button.Size().x);
    Object& panel = *_openList->Host().Find("Panel");
    PutAt(panel, PanelArea(button, grid.Size()));
    for (int index = 0; index < count; ++index) AddOption(index, panel, grid.CellOf(index));
}

void Dropdown::AddOption(int index, Object& panel, const Rect& area) {
    const Ref<Button> option = _option.Create(panel);
    Object& row = option->Host();
    row.SetName(Format("Option{0}", index));
    row.GetInChildren<Label>()->SetText(_options.at(index));
    row.Find("Mark")->SetActive(index == _value);
    PutAt(row, area);
    option->Clicked.Connect(this, [this, index] { Choose(index); });
}

void Dropdown::Choose(int index) {
    // Closed before the signal, so that a listener may call `SetOptions` or open the list anew.
    Close();
    if (index == _value) return;
    SetValue(index);
    Changed.Emit(index);
}

void Dropdown::Close() {
    if (_openList) std::exchange(_openList, nullptr)->Host().Destroy();
}

}  // namespace redoubt
