#include "meta/menu/ui_main_menu_script.h"

#include "app/screens/ui_manager.h"
#include "engine/ui/button.h"

namespace redoubt {

REGISTER_COMPONENT(UIMainMenuScript);

void UIMainMenuScript::Describe(Fields& fields) {
    FIELDS(_settingButton);
}

void UIMainMenuScript::OnCreated() {
    _settingButton->Clicked.Connect(this, [] { UIManager::Open(ScreenIds::UISetting); });
}

void UIMainMenuScript::HandleBackButtonPressed() {
    UIManager::Open(ScreenIds::UIExitGameDialogPopUp);
}

}  // namespace redoubt
