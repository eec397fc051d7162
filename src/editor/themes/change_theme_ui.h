#pragma once

#include "engine/scene/component.h"

namespace redoubt {

class Button;
class Dropdown;

/// The dialog that asks which theme the level is to have.
class LevelEditorChangeThemeUI : public Component {
public:
    void Show();
    /// The back key closes the dialog as its cross does, unless it is meant for the open list.
    void OnBackKey();

    void Describe(Fields& fields) override;
    void OnCreated() override;

private:
    void Submit();
    void Cancel() { SetActive(false); }

    Ref<Dropdown> _dropdown;
    Ref<Button> _submitButton;
    Ref<Button> _cancelButton;
    Ref<Button> _closeButton;
};

}  // namespace redoubt
