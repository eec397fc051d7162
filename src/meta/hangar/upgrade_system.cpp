/*
 * Each purchase or sale is booked in the player's progress, then the hangar's state is reset and
 * the game saved. A delivery books nothing at first: its start time and notification id are stored
 * under a key from which the delivery can be rebuilt. CheckDeliveries picks the keys that are due,
 * and EndDelivery hands the goods to the season record they were ordered for, which need not be
 * the current one, and clears what was stored.
 */
#include "meta/hangar/upgrade_system.h"

#include "app/backend/backend_services_manager.h"
#include "app/boot/device_up_time_manager.h"
#include "app/events/event_manager.h"
#include "app/localization/text_localizer.h"
#include "base/format.h"
#include "base/log.h"
#include "base/strings.h"
#include "engine/scene/random.h"
#include "meta/hangar/delivery/delivery.h"
#include "meta/hangar/hangar_manager.h"
#include "online/notifications/notif_manager.h"
#include "state/game_state_manager.h"
#include "state/progress/game_progress_manager.h"

namespace redoubt {

namespace {

constexpr int kFirstNotificationId = 10'000;
constexpr int kNotificationIdCount = 2'000;

void SaveHangar() {
    HangarManager::ResetHangarState();
    GameStateManager::Save();
}

void LogSubUpgrade(const std::string& name, int index) {
    BackendServicesManager::LogToCrashReports(Format("turret sub upgrade {0}, {1}", name, index));
}

// Looks only among the current hangar's items, turrets first. An item from another hangar is shown
// by its key.
std::string DisplayName(const std::string& name) {
    for (const auto* items : {&HangarManager::GetCurrentHangarTurrets(), &HangarManager::GetCurrentHangarPowerUps()}) {
        for (const EachHangarItem& item : *items) {
            if (item.Config->Name() == name) return item.Config->Info.Title.Text();
        }
    }
    return name;
}

void Announce(const Delivery& delivery, int notificationId, int minutes) {
    const std::string body = TextLocalizer::GetStringFromMainTable("DELIVERY_NOTIFICATION_BODY");
    NotifManager::Schedule(notificationId, TextLocalizer::GetStringFromMainTable("DELIVERY_NOTIFICATION_TITLE"),
                           Replace(body, "000", DisplayName(delivery.item)), NotifContentSO::IconName::Ilvenne,
                           minutes);
}

/// False if the player's record has no place for it.
bool HandOver(const Delivery& delivery) {
    Season* record = delivery.Destination();
    if (record == nullptr) return false;
    LogSubUpgrade(delivery.item, delivery.root);
    Log::Info("Delivering to a hangar of\n{}", record->ToString());

    // A power-up has a single level, so the delivery's root plays no part in this branch.
    if (int* level = record->HangarPowerUps.Find(delivery.item)) {
        ++*level;
        return true;
    }
    std::vector<int>& roots = record->HangarTurrets.FindOrAdd(delivery.item);
    // With roots {0, 2}, a delivery for root 1 raises it to 3, one for root 2 buys the next root,
    // and one for root 3 is refused because it would leave a gap.
    if (IsIndexOf(roots, delivery.root)) {
        ++roots[delivery.root];
        return true;
    }
    if (delivery.root != SizeOf(roots)) return false;
    GameProgressManager::BuyTurretUpgrade(delivery.item, *record);
    return true;
}

}  // namespace

void UpgradeSystem::BuyUpgrade(const std::string& name) {
    BackendServicesManager::LogToCrashReports("turret upgrade " + name);
    GameProgressManager::GetCurrentHangarTurrets().FindOrAdd(name);  // The turret may be newer than the record.
    GameProgressManager::BuyTurretUpgrade(name);
    SaveHangar();
    // Fired last, so that listeners find the purchase booked and saved.
    EventManager::Fire(EventKeys::ON_TURRET_UPGRADED);
}

void UpgradeSystem::BuySubUpgrade(const std::string& name, int index) {
    LogSubUpgrade(name, index);
    GameProgressManager::BuyTurretSubUpgrade(name, index);
    SaveHangar();
    EventManager::Fire(EventKeys::ON_TURRET_UPGRADED);
}

void UpgradeSystem::BuyPowerUp(const std::string& name) {
    BackendServicesManager::LogToCrashReports("powerup upgrade " + name);
    GameProgressManager::BuyPowerUpUpgrade(name);
    SaveHangar();
}

void UpgradeSystem::SellUpgrade(const std::string& name) {
    GameProgressManager::SellTurretUpgrade(name);
    SaveHangar();
}

void UpgradeSystem::SellSubUpgrade(const std::string& name, int index) {
    GameProgressManager::SellTurretSubUpgrade(name, index);
    SaveHangar();
}

void UpgradeSystem::SellPowerUp(const std::string& name) {
    GameProgressManager::SellPowerUpUpgrade(name);
    SaveHangar();
}

void UpgradeSystem::BuySubUpgradeWithDelivery(const std::string& name, int index, int minutes) {
    BackendServicesManager::LogToCrashReports(Format("turret sub upgrade delivery {0}, {1}", name, index));
    const Delivery delivery{GameProgressManager::CurrentSeasonString(), name, index, minutes};
    const int notificationId = kFirstNotificationId + Random::Looks().Range(0, kNotificationIdCount);
    // The two entries share one key, and EndDelivery removes them together. The hangar's state
    // needs no reset here, since nothing in it has changed yet.
    GameStateManager::State->DeliveryTimeStamps.Set(delivery.Key(), DeviceUpTimeManager::Now().Ticks());
    GameStateManager::State->DeliveryNotificationId.Set(delivery.Key(), notificationId);
    GameStateManager::Save();
    Announce(delivery, notificationId, minutes);
}

void UpgradeSystem::ReduceDeliveryTime(const std::string& key, int minutes) {
    const std::optional<Delivery> delivery = Delivery::FromKey(key);
    if (!delivery || !delivery->IsRunning()) return;
    GameState& state = *GameStateManager::State;
    // The start moves back and the length in the key stays: an hour's delivery begun 10 minutes
    // ago and cut by 30 counts as begun 40 minutes ago, with 20 left.
    state.DeliveryTimeStamps.At(key) -= TimeSpan::FromMinutes(minutes).Ticks();
    // Keeps the key from being listed twice when a delivery is shortened again.
    if (!delivery->WasShortenedByAd()) state.isDeliveryUsedAd.push_back(key);
    GameStateManager::Save();
    if (const int* notificationId = state.DeliveryNotificationId.Find(key)) {
        // Uses the stored id again, with the time left after the cut, rounded down to whole
        // minutes.
        Announce(*delivery, *notificationId, TruncateToInt(delivery->Remaining().TotalMinutes()));
    }
}

void UpgradeSystem::CheckDeliveries() {
    // The keys are copied out first, because EndDelivery removes entries from the map that this
    // loop walks.
    std::vector<std::string> due;
    for (const auto& [key, start] : GameStateManager::State->DeliveryTimeStamps) {
        const std::optional<Delivery> delivery = Delivery::FromKey(key);
        // A key that cannot be read counts as due, so that it is cleared away and does not stay in
        // the save for good.
        if (!delivery || delivery->IsDue()) due.push_back(key);
    }
    for (const std::string& key : due) EndDelivery(key);
}

void UpgradeSystem::EndDelivery(const std::string& key) {
    GameState& state = *GameStateManager::State;
    // The removal doubles as the check that the delivery is running, so a second call with the
    // same key hands over nothing.
    if (!state.DeliveryTimeStamps.Remove(key)) return;
    const std::optional<Delivery> delivery = Delivery::FromKey(key);
    // A failed delivery is only logged. The clean-up below runs either way, and the one save at
    // the end stores the goods and the removal together.
    if (!delivery || !HandOver(*delivery)) Log::Warning("The delivery {} has nowhere to go and is dropped", key);

    std::erase(state.isDeliveryUsedAd, key);
    if (const int* notificationId = state.DeliveryNotificationId.Find(key)) NotifManager::Cancel(*notificationId);
    state.DeliveryNotificationId.Remove(key);
    SaveHangar();
}

}  // namespace redoubt
