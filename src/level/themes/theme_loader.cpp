#include "level/themes/theme_loader.h"

#include "app/events/event_manager.h"
#include "level/clock/tickmanager.h"
#include "level/data/level_data.h"
#include "level/match/level_manager.h"
#include "level/themes/in_game_theme.h"

namespace redoubt {
namespace {

constexpr const char* kPlaybackKey = "themeLoader";

}  // namespace

REGISTER_COMPONENT(ThemeLoader);

void ThemeLoader::Describe(Fields& fields) {
    FIELDS(defaultTheme);
}

void ThemeLoader::OnCreated() {
    Instance = this;
    Tickmanager::SetAdditionalPlaybackSpeed(kPlaybackKey, 0);
}

void ThemeLoader::OnStart() {
    Load(InGameThemeRepo::Instance()->getTheme(LevelManager::Instance->Config->InGameTheme));
    EventManager::Fire(EventKeys::ON_THEME_LOADED);
    Tickmanager::SetAdditionalPlaybackSpeed(kPlaybackKey, 1);
}

void ThemeLoader::Load(Asset<InGameTheme> newTheme) {
    typeToTemplate.clear();
    for (const auto& [type, usual] : defaultTheme->assetToTemplate) {
        const Template<> themed = newTheme ? newTheme->findByType(type) : nullptr;
        typeToTemplate.Set(type, themed ? themed : usual);
    }
}

}  // namespace redoubt
