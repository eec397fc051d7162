/*
 * Turns the text of panel fields into numbers and back, and passes finished edits on to the level
 * editor. Text that does not parse ends in InvalidInput, so a caller gets either a number or an
 * exception.
 */
#include "editor/panels/info_fields.h"

#include "base/format.h"
#include "editor/level_editor.h"
#include "editor/shell/level_editor_ui.h"
#include "engine/text/text_input.h"
#include "engine/ui/toggle.h"

namespace redoubt {
namespace {

template <class Number>
Number Required(std::optional<Number> number) {
    if (!number) throw InvalidInput();
    return *number;
}

}  // namespace

REGISTER_COMPONENT(AmountUI);

int ReadWhole(const TextInput& field) {
    return Required(ParseInt(field.Text()));
}

float ReadDecimal(const TextInput& field) {
    return Required(ParseFloat(field.Text()));
}

void CompletePanelEdit() {
    LevelEditor::Instance->UI().TakePanelValues();
}

void AmountUI::Describe(Fields& fields) {
    FIELDS(_value1Input, _value2Input, _seasonToggle);
}

void AmountUI::Show(const InflatableInt& amount) const {
    _value1Input->SetText(ToText(amount.Default));
    _value2Input->SetText(ToText(amount.BValue));
    // A toggle's Changed signal leads to CompletePanelEdit, which would read the panel back while
    // it is still being filled.
    _seasonToggle->SetOnSilently(amount.SeasonExponent);
}

InflatableInt AmountUI::Read() const {
    // The first field that does not parse throws, so no half-read amount gets out.
    return {ReadWhole(*_value1Input), ReadWhole(*_value2Input), _seasonToggle->IsOn()};
}

}  // namespace redoubt
