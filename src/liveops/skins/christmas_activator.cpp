#include "liveops/skins/christmas_activator.h"

#include "app/events/event_manager.h"
#include "app/remote_config/game_remote_config.h"
#include "app/screens/ui_manager.h"
#include "engine/ui/button.h"

namespace redoubt {

REGISTER_COMPONENT(ChristmasActivator);

void ChristmasActivator::Describe(Fields& fields) {
    FIELDS(_refreshable, _hangerButton, activateIfChristmas, self);
}

void ChristmasActivator::OnCreated() {
    Refresh();
    if (_hangerButton) _hangerButton->Clicked.Connect(this, &ChristmasActivator::OnHangerButtonClicked);
    // Hidden ones listen too: one that has hidden itself must come back with its theme, and one under a hidden page
    // must show the latest theme when the page does.
    if (_refreshable)
        EventManager::Subscribe(EventKeys::ON_REMOTE_CONFIG_RETRIEVED, this, &ChristmasActivator::Refresh);
}

void ChristmasActivator::Refresh() {
    const bool isChristmas = GameRemoteConfig::GetThemeBranch() == "christmas";
    const bool on = isChristmas == activateIfChristmas;
    if (self) return SetActive(on);
    for (const Ref<Object>& child : Host().Children()) child->SetActive(on);
}

void ChristmasActivator::OnHangerButtonClicked() {
    UIManager::Open(ScreenIds::UIHangarScreen, ScreenLocationTypes::PopUp);
}

}  // namespace redoubt
