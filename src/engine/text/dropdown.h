#pragma once

#include <string>
#include <vector>

#include "engine/assets/template.h"
#include "engine/ui/button.h"

namespace redoubt {

class Label;

/// A button that shows one of several options, and all of them when it is pressed; see data/kit/dropdown.yaml. A long
/// list opens in several columns, so that nothing has to be scrolled. Its buttons are named "Option0" and so on.
class Dropdown : public Button {
public:
    /// The player chose another option; the argument is its index.
    Signal<int> Changed;

    const std::vector<std::string>& Options() const { return _options; }
    void SetOptions(std::vector<std::string> options);

    /// The index of the chosen option.
    int Value() const { return _value; }
    /// Stops at either end of the list.
    void SetValue(int index);
    /// Empty if there are no options.
    std::string ChosenText() const { return _options.empty() ? "" : _options.at(_value); }

    bool IsOpen() const { return static_cast<bool>(_openList); }
    void Close();

    void Describe(Fields& fields) override;
    void OnCreated() override;
    void OnDeactivated() override;
    void LateUpdate() override;

protected:
    void OnPressed() override;

private:
    void AddOption(int index, Object& panel, const Rect& area);
    void Choose(int index);

    Ref<Label> _caption;
    /// Covers the screen, and has a "Panel" for the options.
    Template<Button> _list;
    /// Has a label, and a "Mark" that shows while it is the chosen one.
    Template<Button> _option;

    std::vector<std::string> _options;
    int _value = 0;
    Ref<Button> _openList;
};

}  // namespace redoubt
