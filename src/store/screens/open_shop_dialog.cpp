/*
 * Shows a message with a way to the store or out. The callback waits in _onClose for whichever
 * comes first, closing or going to the store.
 */
#include "store/screens/open_shop_dialog.h"

#include "app/screens/ui_manager.h"
#include "engine/text/label.h"
#include "engine/ui/button.h"

namespace redoubt {

REGISTER_COMPONENT(OpenShopDialog);

void OpenShopDialog::Describe(Fields& fields) {
    FIELDS(_message, _openShop, _closeButton);
}

void OpenShopDialog::OnCreated() {
    _closeButton->Clicked.Connect(this, [this] { Close(); });
    _openShop->Clicked.Connect(this, &OpenShopDialog::OpenShop);
}

void OpenShopDialog::Setup(const Wording& message, std::function<void()> onClose) {
    _message->SetWording(message);
    // Replaces an earlier callback, even with an empty one.
    _onClose = std::move(onClose);
}

void OpenShopDialog::OnCloseStarted() {
    if (const auto onClose = std::exchange(_onClose, {})) onClose();
}

void OpenShopDialog::OpenShop() {
    // Taken before Close, as OnCloseStarted would otherwise use it up and leave the store none.
    std::function<void()> onClose = std::exchange(_onClose, {});
    Close();
    UIManager::OpenStoreScreen("", std::move(onClose));
}

}  // namespace redoubt
