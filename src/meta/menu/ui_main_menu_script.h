#pragma once

#include "app/screens/ui_screen.h"

namespace redoubt {

class Button;

/// The main menu.
class UIMainMenuScript : public UIScreen {
public:
    void Describe(Fields& fields) override;
    void OnCreated() override;
    void HandleBackButtonPressed() override;

private:
    Ref<Button> _settingButton;
};

}  // namespace redoubt
