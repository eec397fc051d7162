/*
 * Opens the store from a button, and makes the VIP pass's dialog in the pop-up layer through one
 * shared instance.
 */
#include "app/dialogs/open_screen.h"

#include "app/screens/ui_manager.h"
#include "engine/ui/button.h"
#include "store/vip/premium_pass_dialog.h"

namespace redoubt {

REGISTER_COMPONENT(OpenScreen);
REGISTER_COMPONENT(OpenScreenInstance);

void OpenScreen::Describe(Fields& fields) {
    FIELDS(premiumPassDialogTemplate);
}

void OpenScreen::OnCreated() {
    // A later one takes the place only if the reference is empty.
    if (!Instance) Instance = this;
}

void OpenScreen::OpenPremiumPassDialog(const IAPMultiPlansSubscriptionConfig& data) {
    // Needs an `OpenScreen` that has already been created.
    Instance->premiumPassDialogTemplate.Create(UIManager::GetScreenParent(ScreenLocationTypes::PopUp))->Setup(data);
}

void OpenScreenInstance::Describe(Fields& fields) {
    FIELDS(_id);
}

void OpenScreenInstance::OnCreated() {
    // `_id` is read at the click, not when connecting.
    Get<Button>()->Clicked.Connect(this, [this] { UIManager::OpenStoreScreen(_id); });
}

}  // namespace redoubt
