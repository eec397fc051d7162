/*
 * Runs the dialog for changing the level's theme. Show opens it, Submit hands the chosen theme to
 * the editor and hides it, and the other two buttons hide it without a change.
 */
#include "editor/themes/change_theme_ui.h"

#include "editor/level_editor.h"
#include "editor/panels/info_fields.h"
#include "engine/animation/animator.h"

namespace redoubt {

REGISTER_COMPONENT(LevelEditorChangeThemeUI);

void LevelEditorChangeThemeUI::Describe(Fields& fields) {
    FIELDS(_dropdown, _submitButton, _cancelButton, _closeButton);
}

void LevelEditorChangeThemeUI::OnCreated() {
    // Set once, at creation. Show does not set it again.
    ShowChoice(*_dropdown, CellTheme::None);
    _submitButton->Clicked.Connect(this, &LevelEditorChangeThemeUI::Submit);
    _cancelButton->Clicked.Connect(this, &LevelEditorChangeThemeUI::Cancel);
    _closeButton->Clicked.Connect(this, &LevelEditorChangeThemeUI::Cancel);
}

void LevelEditorChangeThemeUI::OnBackKey() {
    // Pressing the button, rather than calling Cancel, sends the back key down the same path as a
    // click.
    if (!_dropdown->IsOpen()) _closeButton->Press();
}

void LevelEditorChangeThemeUI::Show() {
    SetActive(true);
    Get<Animator>()->Trigger("Open");
}

void LevelEditorChangeThemeUI::Submit() {
    LevelEditor::Instance->ChangeTheme(ReadChoice<CellTheme>(*_dropdown));
    SetActive(false);
}

}  // namespace redoubt
