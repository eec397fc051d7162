/*
 * Turns the configured groups into notifications pending on the device. A group is found by name,
 * its contents are narrowed to those that suit the player and that remote configuration allows,
 * and each slot gets one of these at random. A slot that has nothing to say, or is due too soon,
 * is cancelled, so running a group again brings all its slots up to date.
 */
#include "online/notifications/notif_manager.h"

#include "app/events/event_manager.h"
#include "app/localization/text_localizer.h"
#include "app/remote_config/game_remote_config.h"
#include "app/resources/common_resource_manager.h"
#include "base/strings.h"
#include "engine/scene/random.h"
#include "level/results/victory_banner.h"
#include "platform/desktop/device.h"
#include "platform/desktop/notifications.h"

namespace redoubt {
namespace {

// Notifications may fire from 9:00 until just before 23:00: 22:59 stays as it is, while 23:00 is
// moved.
constexpr int MORNING_HOUR = 9;
constexpr int EVENING_HOUR = 23;
/// The player is still here, or has only just left.
constexpr int kSoonestMinutes = 10;
constexpr float kStartDelay = 3;
constexpr float kLanguageDelay = 2;

// An empty list holds, so a group or content without conditions is not held back.
bool AllHold(const std::vector<Asset<NotifConditionSO>>& conditions) {
    return std::ranges::all_of(conditions,
                               [](const Asset<NotifConditionSO>& condition) { return condition->CanUse(); });
}

// The pointers lead into `group`, which must outlive them.
std::vector<const NotifContent*> EligibleContents(const NotifInfo& group) {
    if (!AllHold(group.conditions)) return {};
    const std::vector<std::string> allowed = Split(GameRemoteConfig::GetNotifsKeys(), ',');
    std::vector<const NotifContent*> eligible;
    for (const NotifContent& content : group.Contents) {
        // Keys are compared as whole texts: with "1,12" allowed, key 12 passes and key 2 does not.
        if (AllHold(content.Conditions) && std::ranges::count(allowed, std::to_string(content.Data->Key)) > 0) {
            eligible.push_back(&content);
        }
    }
    return eligible;
}

}  // namespace

REGISTER_COMPONENT(NotifManager);

void NotifManager::Initialize() {
    EventManager::Subscribe(EventKeys::ON_ENERGY_CHANGED, this, UpdateFullBatteryNotif);
    VictoryBanner::OnVictoryBannerShowed.Connect(this, UpdatePromotionNotif);
    After(this, kStartDelay, [] {
        ResetAll();
        // `ResetAll` leaves these two groups out, so they are filled here.
        UpdateFullBatteryNotif();
        UpdateReturnOfferPackNotif();
    });
}

void NotifManager::OnLanguageChanged() {
    // Texts are looked up at the time of scheduling, so a pending notification keeps its old
    // language until it is scheduled again.
    After(Instance, kLanguageDelay, ResetAll);
}

void NotifManager::ResetAll() {
    UpdateTimeBaseNotifs();
    UpdatePromotionNotif();
}

void NotifManager::UpdateTrainNotifs() {
    ScheduleNotifFromName("train-half-time");
    ScheduleNotifFromName("train-2h");
}

void NotifManager::ScheduleNotifFromName(std::string_view name) {
    if (const NotifInfo* group = CommonResourceManager::GetNotificationInfoById(name)) ScheduleGroup(*group);
}

void NotifManager::ScheduleGroup(const NotifInfo& group) {
    std::vector<const NotifContent*> eligible = EligibleContents(group);
    for (const NotifTime& slot : group.Times) {
        // Zero is below the minimum, so a slot without content takes the same way out as one that
        // is due too soon.
        const int minutes = eligible.empty() ? 0 : slot.Time->GetTime();
        if (minutes < kSoonestMinutes) {
            Cancel(slot.Id);
            continue;
        }
        const NotifContent* content = Random::Looks().Pick(eligible);
        const NotifContentSO& data = *content->Data;
        Schedule(slot.Id, TextLocalizer::GetStringFromMainTable(data.Title.key),
                 TextLocalizer::GetStringFromMainTable(data.Text.key), data.Icon, minutes);
        // Later slots can no longer pick it. If it was the only content, the slots after this one
        // are cancelled.
        if (content->SingleUse) std::erase(eligible, content);
    }
}

void NotifManager::Schedule(int id, const std::string& title, const std::string& body, NotifContentSO::IconName icon,
                            int minutes) {
    const DateTime fireTime = AdjustTime(Device::LocalNow().AddMinutes(minutes));
    Notifications::Schedule({id, title, body, ToLower(NameOf(icon)), Device::ToUtc(fireTime)});
}

void NotifManager::Cancel(int id) {
    if (Notifications::StatusOf(id) != Notifications::Status::Unknown) Notifications::Cancel(id);
}

DateTime NotifManager::AdjustTime(DateTime local) {
    if (local.Hour() >= MORNING_HOUR && local.Hour() < EVENING_HOUR) return local;
    // From 23:00 the morning meant is the next day's; after midnight it is that of the same day.
    const DateTime morning = local.Date().AddDays(local.Hour() >= EVENING_HOUR ? 1 : 0).AddHours(MORNING_HOUR);
    // Only whole hours are added, which keeps the minutes and so spreads the notifications out.
    // 23:30 is 9 hours and 30 minutes from the morning, moves by 9 and becomes 8:30; 2:15 moves by
    // 6 and becomes 8:15.
    return local.AddHours((morning - local).Hours());
}

}  // namespace redoubt
