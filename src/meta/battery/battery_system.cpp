/*
 * Keeps the charge, the end of unlimited energy and the last ad refill in the player's state.
 * Recharging is worked out from the time since LastTimeBatteryCharged, so nothing has to run while
 * the game is closed. Plays and refills go through ChangeCharge, which also fires
 * ON_ENERGY_CHANGED; recharging uses SetCharge, which only stores and saves.
 */
#include "meta/battery/battery_system.h"

#include "app/boot/device_up_time_manager.h"
#include "app/events/event_manager.h"
#include "meta/battery/battery_config_so.h"
#include "state/game_state_manager.h"

namespace redoubt {

namespace {

void SetCharge(float charge) {
    // Only the top is limited: with a full charge of 100, 90 plus a segment of 20 gives 100.
    GameStateManager::State->BatteryCharge = std::min(charge, BatteryConfigSO::Get().FullCharge);
    GameStateManager::Save();
}

void ChangeCharge(float charge) {
    SetCharge(charge);
    EventManager::Fire(EventKeys::ON_ENERGY_CHANGED);
}

}  // namespace

int BatterySystem::Segments() {
    return BatteryConfigSO::Get().Segments;
}

int BatterySystem::TimeToFullyCharge() {
    return BatteryConfigSO::Get().TimeToFullyCharge;
}

int BatterySystem::EnergyPrice() {
    return BatteryConfigSO::Get().EnergyPrice;
}

int BatterySystem::EnergyAdInterval() {
    return BatteryConfigSO::Get().EnergyAdInterval;
}

float BatterySystem::CurrentCharge() {
    return GameStateManager::State->BatteryCharge;
}

bool BatterySystem::CanUse() {
    return CurrentCharge() >= BatteryConfigSO::Get().SegmentCharge();
}

void BatterySystem::Use() {
    UpdateTimer();  // Or moving the stamp would forfeit what has built up since the last step.
    // While the battery is full UpdateTimer leaves the stamp alone, so without this line the time
    // spent full would be credited after the play.
    GameStateManager::State->LastTimeBatteryCharged = DeviceUpTimeManager::Now().Ticks();
    ChangeCharge(CurrentCharge() - BatteryConfigSO::Get().SegmentCharge());
}

void BatterySystem::AddEnergy() {
    ChangeCharge(CurrentCharge() + BatteryConfigSO::Get().SegmentCharge());
}

void BatterySystem::Full() {
    ChangeCharge(BatteryConfigSO::Get().FullCharge);
}

TimeSpan BatterySystem::UnlimitedTimeLeft() {
    return TimeSpan(GameStateManager::State->LastTimeUnlimitedBatteryCharge) - DeviceUpTimeManager::Now();
}

void BatterySystem::SetUnlimitedTimer(int seconds) {
    // Counts from now, so a new period replaces what is left of an earlier one.
    const TimeSpan end = DeviceUpTimeManager::Now() + TimeSpan::FromSeconds(seconds);
    GameStateManager::State->LastTimeUnlimitedBatteryCharge = end.Ticks();
    GameStateManager::Save();
}

TimeSpan BatterySystem::AdCooldown() {
    const int64_t lastRefill = GameStateManager::State->LastTimeAdBatteryCharge;
    if (lastRefill == 0) return {};  // There was none, and a device that has just been switched on need not wait.
    // With an interval of 300 seconds, a refill at 1000 leaves 200 seconds to wait at 1100 and
    // answers -100 at 1400.
    return TimeSpan(lastRefill) + TimeSpan::FromSeconds(EnergyAdInterval()) - DeviceUpTimeManager::Now();
}

void BatterySystem::StartAdCooldown() {
    GameStateManager::State->LastTimeAdBatteryCharge = DeviceUpTimeManager::Now().Ticks();
    GameStateManager::Save();
}

void BatterySystem::Refresh() {
    UpdateTimer();
    EventManager::Fire(EventKeys::ON_ENERGY_TICK);
}

void BatterySystem::UpdateTimer() {
    const BatteryConfigSO& config = BatteryConfigSO::Get();
    if (CurrentCharge() >= config.FullCharge) return;

    const TimeSpan now = DeviceUpTimeManager::Now();
    // Reads the old stamp and sets the new one together, so no stretch of time is credited twice.
    const TimeSpan last(std::exchange(GameStateManager::State->LastTimeBatteryCharged, now.Ticks()));
    const auto refillSeconds = static_cast<float>(config.TimeToFullyCharge);
    // A clock that has gone back must not drain the battery: it earns one unit.
    const float seconds =
        now < last ? std::trunc(refillSeconds / config.FullCharge) : static_cast<float>((now - last).TotalSeconds());
    // If 100 units take 7200 seconds, 144 seconds earn 2 units, and a clock that went back counts
    // as 72 seconds, which is 1 unit.
    SetCharge(CurrentCharge() + config.FullCharge / refillSeconds * seconds);
}

}  // namespace redoubt
