#pragma once

#include "editor/themes/theme_groups.h"
#include "engine/assets/asset.h"

namespace redoubt {

/// The level editor's settings: data/editor/LevelEditorConfig.yaml.
struct LevelEditorConfig : DataAsset {
    LevelEditorThemeGroups ThemeGroups;

    void Describe(Fields& fields) override;
};

}  // namespace redoubt
