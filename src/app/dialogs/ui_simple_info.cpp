/*
 * Shows the one text given through `Init`; the OK button closes the screen and runs no further
 * action.
 */
#include "app/dialogs/ui_simple_info.h"

#include "engine/text/label.h"
#include "engine/ui/button.h"

namespace redoubt {

REGISTER_COMPONENT(UISimpleInfo);

void UISimpleInfo::Describe(Fields& fields) {
    FIELDS(_text, _okBtn);
}

void UISimpleInfo::OnCreated() {
    _okBtn->Clicked.Connect(this, &UIScreen::Close);
}

void UISimpleInfo::Init(const Wording& value) {
    _text->SetWording(value);
}

}  // namespace redoubt
