/*
 * Finds a theme by name and a template in it by type. A failed search gives an empty result, which
 * lets `ThemeLoader` fall back on its default.
 */
#include "level/themes/in_game_theme.h"

namespace redoubt {

REGISTER_ASSET(InGameTheme);
REGISTER_ASSET(InGameThemeRepo);

void InGameTheme::Describe(Fields& fields) {
    FIELDS(name, assetToTemplate);
}

Template<> InGameTheme::findByType(AssetType type) const {
    const Template<>* found = assetToTemplate.Find(type);
    return found != nullptr ? *found : nullptr;
}

void InGameThemeRepo::Describe(Fields& fields) {
    FIELDS(themes);
}

Asset<InGameTheme> InGameThemeRepo::getTheme(const std::string& name) const {
    // If two themes share a name, the first listed is taken.
    const auto found = std::ranges::find(themes, name, [](Asset<InGameTheme> theme) { return theme->name; });
    return found != themes.end() ? *found : nullptr;
}

}  // namespace redoubt
