#include "editor/settings/level_editor_config.h"

namespace redoubt {

REGISTER_ASSET(LevelEditorConfig);

void LevelEditorConfig::Describe(Fields& fields) {
    FIELDS(ThemeGroups);
}

}  // namespace redoubt
