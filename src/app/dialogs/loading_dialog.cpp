/*
 * Keeps one action for the wait and runs it as the dialog starts to close.
 */
#include "app/dialogs/loading_dialog.h"

#include "engine/text/label.h"
#include "engine/ui/button.h"

namespace redoubt {

REGISTER_COMPONENT(LoadingDialog);

void LoadingDialog::Describe(Fields& fields) {
    FIELDS(_title, _okBtn);
}

void LoadingDialog::OnCreated() {
    _okBtn->Clicked.Connect(this, &LoadingDialog::Hide);
}

void LoadingDialog::Show(const Wording& title, std::function<void()> onClicked) {
    _title->SetWording(title);
    _click = std::move(onClicked);
}

void LoadingDialog::OnCloseStarted() {
    // The exchange empties `_click` before the call, so a close from within the action finds
    // nothing to run again.
    if (const auto click = std::exchange(_click, nullptr)) click();
}

}  // namespace redoubt
