/*
 * Shows the level as it stands in the open editor, or null if there is no editor.
 */
#include "editor/level_editor.h"
#include "records/level_config.h"
#include "tools/drive/command.h"

namespace redoubt::drive {
namespace {

const LookSection kEditedLevel("editor", [] {
    const Ref<LevelEditor> editor = LevelEditor::Instance;
    return editor ? ToJson(editor->ExtractData()) : Json();
});

}  // namespace
}  // namespace redoubt::drive
