#include "meta/menu/ui_splash_screen.h"

#include "app/events/event_manager.h"

namespace redoubt {

REGISTER_COMPONENT(UISplashScreen);

void UISplashScreen::OnCloseFinished() {
    IsEnded = true;
    EventManager::Fire(EventKeys::ON_SPLASH_END);
}

}  // namespace redoubt
