#pragma once

#include <functional>
#include <string>

#include "engine/scene/component.h"

namespace redoubt {

class Button;
class Label;

namespace LevelEditorPopupTextLeys {

constexpr const char* BUTTON_YES = "LEVELEDITOR_POPUP_YES";
constexpr const char* BUTTON_CANCEL = "LEVELEDITOR_POPUP_CANCEL";
constexpr const char* TEXT_RESET = "LEVELEDITOR_POPUP_NEW";
constexpr const char* TEXT_COPY = "LEVELEDITOR_POPUP_COPY";
constexpr const char* TEXT_PASTE = "LEVELEDITOR_POPUP_PASTE";
constexpr const char* TEXT_LOAD = "LEVELEDITOR_POPUP_LOAD";
constexpr const char* TEXT_SAVE = "LEVELEDITOR_POPUP_SAVE";
constexpr const char* TEXT_EXIT = "LEVELEDITOR_POPUP_EXIT";
constexpr const char* ERROR_INVALID_LEVEL = "LEVELEDITOR_POPUP_ERROR_LEVEL_NOT_EXIST";
constexpr const char* ERROR_DUPLICATE_OBJECT = "ERROR_DUPLICATE_OBJECTS_IN_LEVEL";
constexpr const char* ERROR_INVALID_INPUT = "LEVELEDITOR_POPUP_ERROR_INVALID_INPUT";
constexpr const char* ERROR_NOT_SAVED = "LEVELEDITOR_POPUP_ERROR_NOT_SAVED";
constexpr const char* ERROR_TOO_LARGE = "LEVELEDITOR_POPUP_ERROR_TOO_LARGE";

}  // namespace LevelEditorPopupTextLeys

/// The editor's one box for questions and notices. A new message replaces the one that is showing.
class LevelEditorPopup : public Component {
public:
    using Action = std::function<void()>;

    static inline Ref<LevelEditorPopup> Instance;

    /// The texts are keys if they are to be translated. Without a `cancelText` there is no such button.
    void Show(const std::string& text, bool translate, const std::string& submitText, const std::string& cancelText,
              Action submitAction = {}, Action cancelAction = {});
    void Confirm(const std::string& key, Action action);
    /// `then` runs however the notice is closed.
    void Notify(const std::string& key, Action then = {});
    void Hide();
    bool IsShown() const { return _content->IsActive(); }
    /// As the cross: the question is answered no.
    void Dismiss();

    void Describe(Fields& fields) override;
    void OnCreated() override;

private:
    /// By value, as it may show the next message.
    void Answer(Action action);

    Ref<Object> _content;
    Ref<Label> _text;
    Ref<Label> _submitText;
    Ref<Label> _cancelText;
    Ref<Button> _submitButton;
    Ref<Button> _cancelButton;
    Ref<Button> _closeButton;
    Action _submitAction;
    Action _cancelAction;
};

}  // namespace redoubt
