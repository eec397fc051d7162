#pragma once

#include "app/screens/ui_screen.h"

namespace redoubt {

/// The main menu.
class UIMainMenuScript : public UIScreen {
public:
    void HandleBackButtonPressed() override;
};

}  // namespace redoubt
