#pragma once

#include <string>

#include "base/date_time.h"

/// Facts about the machine that the game runs on. Its up-time is the engine's `Clock`.
namespace redoubt::Device {

/// Made at random once for the data folder, so that neither tells anything about the machine or its owner.
std::string Id();
std::string AdvertisingId();
/// Tries again to write an id that the data folder could not take when it was made.
void StoreIds(bool isClosing = false);

std::string OperatingSystem();
std::string Model();

/// Such as "Asia/Tehran"; "UTC" when the system names none.
std::string TimeZoneId();

/// The engine's calendar clock, which the player can change and the driver can skip.
DateTime UtcNow();
DateTime LocalNow();
DateTime ToUtc(DateTime local);

/// Whether there is a way to the game's server: the setting `api_host` names this machine, or names another and a
/// network is up. It does not promise that the server answers.
bool IsNetworkReachable();

}  // namespace redoubt::Device
