#pragma once

#include <exception>

#include "engine/scene/component.h"
#include "engine/text/dropdown.h"
#include "records/inflatable_int.h"

namespace redoubt {

class TextInput;
class Toggle;

// What the info and wave panels are made of.

/// Thrown by whatever reads a panel back, for a field that holds no usable value.
struct InvalidInput : std::exception {};

int ReadWhole(const TextInput& field);
float ReadDecimal(const TextInput& field);

template <NamedEnum E>
void ShowChoice(Dropdown& list, E chosen) {
    std::vector<std::string> names;
    int position = 0;
    for (const E value : ValuesOf<E>()) {
        if (value == chosen) position = static_cast<int>(names.size());
        names.push_back(NameOf(value));
    }
    list.SetOptions(std::move(names));
    list.SetValue(position);
}

template <NamedEnum E>
E ReadChoice(const Dropdown& list) {
    return ValuesOf<E>().at(list.Value());
}

/// Takes the panels' values into the level.
void CompletePanelEdit();

/// A price or a reward: its amount in each economy, and whether the second grows with the seasons.
class AmountUI : public Component {
public:
    void Show(const InflatableInt& amount) const;
    InflatableInt Read() const;

    void Describe(Fields& fields) override;

private:
    Ref<TextInput> _value1Input;
    Ref<TextInput> _value2Input;
    Ref<Toggle> _seasonToggle;
};

}  // namespace redoubt
