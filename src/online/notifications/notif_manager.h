#pragma once

#include "app/boot/base_initializer.h"
#include "base/date_time.h"
#include "online/notifications/notif_config_so.h"

namespace redoubt {

/// Schedules the reminders that call the player back to the game. Their groups are in data/config/NotifConfig.yaml.
class NotifManager : public Manager<NotifManager> {
public:
    /// Replaces any notification of that id. It is moved out of the night.
    static void Schedule(int id, const std::string& title, const std::string& body, NotifContentSO::IconName icon,
                         int minutes);
    static void Cancel(int id);

    // Each fills its group's slots anew, or empties them.
    static void UpdateTimeBaseNotifs() { ScheduleNotifFromName("time-base"); }
    static void UpdatePromotionNotif() { ScheduleNotifFromName("promotion"); }
    static void UpdateFullBatteryNotif() { ScheduleNotifFromName("full-battery"); }
    static void UpdateReturnOfferPackNotif() { ScheduleNotifFromName("return-offer-pack"); }
    static void UpdateDailyRewardNotif() { ScheduleNotifFromName("daily-reward"); }
    static void UpdateTrainNotifs();
    static void ScheduleGroup(const NotifInfo& group);

    /// Schedules the reminders anew, so that their texts follow the language.
    static void OnLanguageChanged();

    /// A local time in the night moves on by whole hours, into the last hour before the morning.
    static DateTime AdjustTime(DateTime local);

private:
    void Initialize() override;
    static void ScheduleNotifFromName(std::string_view name);
    static void ResetAll();
};

}  // namespace redoubt
