#pragma once

#include <string>
#include <vector>

#include "base/date_time.h"

/// The device's local notifications: a schedule in the data folder, shown as desktop notices when they fall due while
/// the game runs. Those that fell due while it was closed count as delivered and are not shown: the player is back.
/// The desktop asks for no permission and has no channels.
namespace redoubt::Notifications {

struct Notice {
    int id = 0;
    std::string title;
    std::string text;
    std::string icon;
    /// UTC. `Device::ToUtc` converts a local time.
    DateTime fireTime;
};

enum class Status { Unknown, Scheduled, Delivered };

/// Replaces any notice of the same id.
void Schedule(const Notice& notice);
void Cancel(int id);
void CancelAll();

Status StatusOf(int id);
/// Those still to come, in the order of their ids.
std::vector<Notice> Scheduled();

void Load();
/// Shows what is due and stores a changed schedule. One that could not be stored is tried again as the preferences are.
void Update(bool isClosing = false);

}  // namespace redoubt::Notifications
