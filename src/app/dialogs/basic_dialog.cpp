/*
 * Collects the actions of the messages shown and runs them in order once the player confirms, by
 * the button or by going back.
 */
#include "app/dialogs/basic_dialog.h"

#include "engine/text/label.h"
#include "engine/ui/button.h"

namespace redoubt {

REGISTER_COMPONENT(BasicDialog);

void BasicDialog::Describe(Fields& fields) {
    FIELDS(_title, _okBtn);
}

void BasicDialog::OnCreated() {
    _okBtn->Clicked.Connect(this, &BasicDialog::Confirm);
}

void BasicDialog::OnActivated() {
    PauseMatch("basic-dialog");
}

void BasicDialog::Show(const Wording& title, std::function<void()> onClicked) {
    _title->SetWording(title);
    if (onClicked) _actions.push_back(std::move(onClicked));
}

void BasicDialog::Confirm() {
    // Taken out before the close, because `OnCloseStarted` empties `_actions`.
    const auto actions = std::move(_actions);
    Close();  // First, because an action may open the dialog again.
    for (const auto& action : actions) action();
}

}  // namespace redoubt
