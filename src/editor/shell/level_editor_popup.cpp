/*
 * Shows one message at a time and keeps its two actions until a button is pressed. The submit
 * button answers with one, and the cancel and close buttons with the other; both ways go through
 * `Answer`, which closes the box first.
 */
#include "editor/shell/level_editor_popup.h"

#include "engine/animation/animator.h"
#include "engine/text/label.h"
#include "engine/ui/button.h"

namespace redoubt {

REGISTER_COMPONENT(LevelEditorPopup);

void LevelEditorPopup::Describe(Fields& fields) {
    FIELDS(_content, _text, _submitText, _cancelText, _submitButton, _cancelButton, _closeButton);
}

void LevelEditorPopup::OnCreated() {
    // The first popup created becomes the shared one; a later one does not replace it while it is
    // set.
    if (!Instance) Instance = this;
    _submitButton->Clicked.Connect(this, [this] { Answer(_submitAction); });
    _cancelButton->Clicked.Connect(this, [this] { Answer(_cancelAction); });
    _closeButton->Clicked.Connect(this, [this] { Answer(_cancelAction); });
}

void LevelEditorPopup::Dismiss() {
    _closeButton->Press();
}

void LevelEditorPopup::Show(const std::string& text, bool translate, const std::string& submitText,
                            const std::string& cancelText, Action submitAction, Action cancelAction) {
    const auto write = [translate](Label& label, const std::string& words) {
        label.SetText(translate ? Translations::Get(words) : words);
    };
    write(*_text, text);
    write(*_submitText, submitText);
    if (!cancelText.empty()) write(*_cancelText, cancelText);
    _cancelButton->SetActive(!cancelText.empty());
    _submitAction = std::move(submitAction);
    _cancelAction = std::move(cancelAction);
    _content->SetActive(true);
    _content->Get<Animator>()->Trigger("Open");
}

void LevelEditorPopup::Confirm(const std::string& key, Action action) {
    // No cancel action is passed, so a no just closes the box.
    Show(key, true, LevelEditorPopupTextLeys::BUTTON_YES, LevelEditorPopupTextLeys::BUTTON_CANCEL, std::move(action));
}

void LevelEditorPopup::Notify(const std::string& key, Action then) {
    // The same action goes in twice because the cross runs the cancel action.
    Show(key, true, LevelEditorPopupTextLeys::BUTTON_YES, "", then, then);
}

void LevelEditorPopup::Hide() {
    _content->SetActive(false);
}

void LevelEditorPopup::Answer(Action action) {
    // Hiding comes first: an action that shows the next message would otherwise have it closed at
    // once.
    Hide();
    if (action) action();
}

}  // namespace redoubt
