#include "meta/menu/ui_main_menu_script.h"

#include "app/screens/ui_manager.h"

namespace redoubt {

REGISTER_COMPONENT(UIMainMenuScript);

void UIMainMenuScript::HandleBackButtonPressed() {
    UIManager::Open(ScreenIds::UIExitGameDialogPopUp);
}

}  // namespace redoubt
