#include "level/themes/theme_loader.h"

#include "app/events/event_manager.h"
#include "level/clock/tickmanager.h"
#include "level/match/level_manager.h"
#include "level/themes/in_game_theme.h"
#include "records/level_data.h"

namespace redoubt {
namespace {

constexpr const char* kPlaybackKey = "themeLoader";

/// Where the templates lie of what a match makes as it plays: its enemies and what they leave, its bullets and their
/// hits, the cells and effects of its board, and its own screens. Those of all the game would take a fifth of a second.
constexpr std::string_view kMadeInPlay[] = {"enemies/", "bullets/", "pools/effects/", "pools/cells/build/",
                                            "screens/match/"};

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
    // Before the clock starts: the first enemy of a kind, its fall, an arc of lightning would read theirs in a tick.
    Blueprint::ReadNamedIn(kMadeInPlay);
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
