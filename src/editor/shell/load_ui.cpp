/*
 * Connects the file buttons to the level editor. New, paste, load and exit put a question first
 * and act when it is confirmed. Copy acts at once and then gives a notice, while save checks the
 * cells before it asks.
 */
#include "base/strings.h"
#include "editor/level_editor.h"
#include "editor/level_editor_data.h"
#include "editor/shell/level_editor_popup.h"
#include "engine/text/text_input.h"
#include "engine/ui/button.h"

namespace redoubt {
namespace {

/// The editor's file menu. The names are read when a question is confirmed, not when it is asked.
class LoadUI : public Component {
public:
    void Describe(Fields& fields) override {
        FIELDS(_saveInputField, _loadInputField, _branchInputField, _newButton, _copyButton, _pasteButton, _loadButton,
               _saveButton, _exitButton);
    }

    void OnCreated() override {
        using namespace LevelEditorPopupTextLeys;
        AskFirst(*_newButton, TEXT_RESET, [] { LevelEditor::Instance->ClearCells(true); });
        AskFirst(*_pasteButton, TEXT_PASTE, [] { LevelEditor::Instance->PasteFromClipBoard(); });
        AskFirst(*_loadButton, TEXT_LOAD,
                 [this] { LevelEditor::Instance->Load(Trim(_loadInputField->Text()), Branch()); });
        AskFirst(*_exitButton, TEXT_EXIT, [] { LevelEditor::Instance->Exit(); });
        _copyButton->Clicked.Connect(this, Copy);
        _saveButton->Clicked.Connect(this, &LoadUI::Save);
    }

private:
    // The question is kept as a bare pointer until the click, so it must be a constant that
    // outlives the button, as the text keys are. The action is copied into the connection and
    // handed to the popup anew on each click.
    void AskFirst(Button& button, const char* question, LevelEditorPopup::Action action) {
        button.Clicked.Connect(this, [question, action] { LevelEditorPopup::Instance->Confirm(question, action); });
    }

    static void Copy() {
        LevelEditor::Instance->Copy();
        LevelEditorPopup::Instance->Notify(LevelEditorPopupTextLeys::TEXT_COPY);
    }

    void Save() {
        LevelEditorPopup& popup = *LevelEditorPopup::Instance;
        // A true result ends the save here, before its question is asked. The box comes from
        // `Show` and not `Notify`, as its button has words of its own that are not a key.
        if (LevelEditorData::Current().CheckCellPosition()) {
            return popup.Show(LevelEditorPopupTextLeys::ERROR_DUPLICATE_OBJECT, false, "CHECK CONSOLE FOR MORE INFO.",
                              "");
        }
        popup.Confirm(LevelEditorPopupTextLeys::TEXT_SAVE,
                      [this] { LevelEditor::Instance->Save(Trim(_saveInputField->Text()), Branch()); });
    }

    // Load and save share this field, so a branch typed for one applies to the other.
    std::string Branch() const { return Trim(_branchInputField->Text()); }

    Ref<TextInput> _saveInputField;
    Ref<TextInput> _loadInputField;
    Ref<TextInput> _branchInputField;
    Ref<Button> _newButton;
    Ref<Button> _copyButton;
    Ref<Button> _pasteButton;
    Ref<Button> _loadButton;
    Ref<Button> _saveButton;
    Ref<Button> _exitButton;
};

}  // namespace

REGISTER_COMPONENT(LoadUI);

}  // namespace redoubt
