/*
 * Shows one of two objects and hides the other when remote configuration arrives while the
 * component is active; until then both stay as the scene has them.
 */
#include "level/themes/fix_theme_bug.h"

#include "app/events/event_manager.h"
#include "app/remote_config/game_remote_config.h"

namespace redoubt {

REGISTER_COMPONENT(FixThemeBug);

void FixThemeBug::Describe(Fields& fields) {
    FIELDS(_default, _christmas);
}

void FixThemeBug::OnActivated() {
    EventManager::SubscribeWhileActive(EventKeys::ON_REMOTE_CONFIG_RETRIEVED, this, &FixThemeBug::Refresh);
}

void FixThemeBug::Refresh() {
    if (IsDisable) return;
    const bool isChristmas = GameRemoteConfig::GetThemeBranch() == "christmas";
    _default->SetActive(!isChristmas);
    _christmas->SetActive(isChristmas);
}

}  // namespace redoubt
