/*
 * Recharges the battery once a second after a short delay, and takes the energy for each play.
 */
#include "meta/battery/battery_manager.h"

#include "app/screens/ui_manager.h"

namespace redoubt {

namespace {

constexpr float kStartDelaySeconds = 5;
constexpr float kRefreshSeconds = 1;

}  // namespace

REGISTER_COMPONENT(BatteryManager);

void BatteryManager::Initialize() {
    StartBatterySystem();
}

Task BatteryManager::StartBatterySystem() {
    co_await Seconds(kStartDelaySeconds);
    while (true) {
        Refresh();
        co_await Seconds(kRefreshSeconds);
    }
}

bool BatteryManager::TryStartPlay() {
    if (IsUnlimited()) return true;
    // Brings the charge up to date first, so a play is not refused for energy earned since the
    // last step.
    UpdateTimer();
    if (!CanUse()) {
        UIManager::Open(ScreenIds::UIBatteryDialogPopUp);
        return false;
    }
    Use();
    return true;
}

}  // namespace redoubt
