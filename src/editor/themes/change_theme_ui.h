#pragma once

#include "engine/scene/component.h"

namespace redoubt {

class Button;
class Dropdown;

/// The dialog that asks which theme the level is to have.
class LevelEditorChangeThemeUI : public Component {
public:
    void Show();

    void Describe(Fields& fields) override;
    void OnCreated() override;
    void FrameUpdate() override;

private:
    void Submit();
    void Cancel() { SetActive(false); }

    Ref<Dropdown> _dropdown;
    Ref<Button> _submitButton;
    Ref<Button> _cancelButton;
    Ref<Button> _closeButton;
};

}  // namespace redoubt
