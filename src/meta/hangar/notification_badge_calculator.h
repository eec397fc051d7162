#pragma once

#include "app/events/event_manager.h"
#include "engine/scene/component.h"

namespace redoubt {

/// Works out which of the hangar's upgrades the player can afford.
class NotificationBadgeCalculator : public Component {
public:
    /// Only in the main menu.
    static inline Ref<NotificationBadgeCalculator> Instance;

    void Refresh() { EventManager::Fire(EventKeys::ON_NOTIFICATION_BADGE_REFRESHED); }
};

}  // namespace redoubt
