#pragma once

#include "engine/scene/component.h"

namespace redoubt {

class Button;
class Label;
class TextInput;

/// Asks for a name, once. It is no screen: make a copy of data/online/name_dialog.yaml, which destroys itself on OK.
class NameDialog : public Component {
public:
    /// `onClicked` gets the name as it was typed.
    void Show(const std::string& title, std::function<void(const std::string&)> onClicked);

    void Describe(Fields& fields) override;

private:
    Ref<Button> _ok;
    Ref<TextInput> _input;
    Ref<Label> _question;
};

}  // namespace redoubt
