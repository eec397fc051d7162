/*
 * Shows the question and, on OK, hands over the typed text and removes the dialog.
 */
#include "online/profile/name_dialog.h"

#include "engine/text/label.h"
#include "engine/text/text_input.h"
#include "engine/ui/button.h"

namespace redoubt {

REGISTER_COMPONENT(NameDialog);

void NameDialog::Describe(Fields& fields) {
    FIELDS(_ok, _input, _question);
}

void NameDialog::Show(const std::string& title, std::function<void(const std::string&)> onClicked) {
    _question->SetText(title);
    _ok->Clicked.Connect(this, [this, onClicked] {
        // This comes before the destruction, while the input can still be read.
        onClicked(_input->Text());
        Host().Destroy();
    });
    SetActive(true);
}

}  // namespace redoubt
