/*
 * Keeps the coming notices by id, moves those that fall due into `delivered`, and writes the
 * schedule to its file after a change. Load fills it first; each Update then takes the due notices
 * before it stores, so the file it writes no longer holds what was just shown. `delivered` lives
 * only in memory, which is why a change to it alone marks nothing as pending.
 */
#include "platform/desktop/notifications.h"

#include <map>
#include <set>

#include "platform/desktop/desktop.h"
#include "platform/desktop/device.h"
#include "platform/storage/data_folder.h"
#include "platform/storage/pending_write.h"
#include "platform/storage/stored_json.h"

namespace redoubt::Notifications {
namespace {

constexpr std::string_view kFileName = "notifications.json";

std::map<int, Notice> schedule;
std::set<int> delivered;
PendingWrite pending;

Json Stored(const Notice& notice) {
    return Json::Members{{"id", notice.id},
                         {"title", notice.title},
                         {"text", notice.text},
                         {"icon", notice.icon},
                         {"fireTime", notice.fireTime.Ticks()}};
}

// Reads the members that Stored writes, so a name changed in one must change in the other.
Notice Restored(const Json& stored) {
    return {.id = static_cast<int>(stored.At("id").AsInteger()),
            .title = stored.At("title").AsString(),
            .text = stored.At("text").AsString(),
            .icon = stored.At("icon").AsString(),
            .fireTime = DateTime(stored.At("fireTime").AsInteger())};
}

std::vector<Notice> TakeDue() {
    const DateTime now = Device::UtcNow();
    std::vector<Notice> due;
    for (const auto& [id, notice] : schedule) {
        if (notice.fireTime <= now) due.push_back(notice);
    }
    // This needs a loop of its own, because Cancel erases from `schedule` and would invalidate the
    // iterator of the loop above. Cancel also removes the id from `delivered`, so the insertion
    // has to follow it.
    for (const Notice& notice : due) {
        Cancel(notice.id);
        delivered.insert(notice.id);
    }
    return due;
}

}  // namespace

void Schedule(const Notice& notice) {
    Cancel(notice.id);
    schedule[notice.id] = notice;
    pending.Mark();
}

void Cancel(int id) {
    if (schedule.erase(id) > 0) pending.Mark();
    delivered.erase(id);
}

void CancelAll() {
    if (!schedule.empty()) pending.Mark();
    schedule.clear();
    delivered.clear();
}

Status StatusOf(int id) {
    if (schedule.contains(id)) return Status::Scheduled;
    return delivered.contains(id) ? Status::Delivered : Status::Unknown;
}

std::vector<Notice> Scheduled() {
    std::vector<Notice> notices;
    notices.reserve(schedule.size());
    for (const auto& [id, notice] : schedule) notices.push_back(notice);
    return notices;
}

void Load() {
    CancelAll();
    ReadStoredJson(kFileName, [](const Json& stored) {
        for (const Json& notice : stored.AsArray()) Schedule(Restored(notice));
    });
    // Schedule has marked every restored notice as a change, though the file already holds it. The
    // mark must go before TakeDue runs, since the removals made there do have to reach the file.
    pending.Forget();
    TakeDue();
}

void Update(bool isClosing) {
    for (const Notice& notice : TakeDue()) Desktop::ShowNotice(notice.title, notice.text);
    pending.Flush(
        [] {
            Json::Array stored;
            for (const auto& [id, notice] : schedule) stored.push_back(Stored(notice));
            return DataFolder::Write(kFileName, Json(std::move(stored)).Text());
        },
        isClosing);
}

}  // namespace redoubt::Notifications
