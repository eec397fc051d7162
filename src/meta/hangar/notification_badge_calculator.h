#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "base/ordered_map.h"
#include "engine/scene/component.h"

namespace redoubt {

/// Works out which of the hangar's upgrades the player could buy right now, and shows a badge while there is one. Its
/// template, hangar/badge, goes on the button that leads to the hangar.
class NotificationBadgeCalculator : public Component {
public:
    /// Only in the main menu.
    static inline Ref<NotificationBadgeCalculator> Instance;

    /// Does nothing in the modes that have no badges.
    void Refresh();
    static void RefreshIfPresent();

    // For the marks inside the hangar. All are false in those modes, and outside the main menu.
    static bool IsTurretMarked(std::string_view name);
    static bool IsRootMarked(std::string_view name, int root);
    static bool IsPowerUpMarked(std::string_view name);
    static bool IsAnyPowerUpMarked();

    void Describe(Fields& fields) override;
    void OnCreated() override { Instance = this; }
    void OnActivated() override { Refresh(); }

private:
    void Calculate();
    static bool HasResults();

    Ref<Object> Badge;
    /// By turret: a flag for each root upgrade.
    OrderedMap<std::string, std::vector<bool>> resultT;
    OrderedMap<std::string, bool> resultP;
};

}  // namespace redoubt
