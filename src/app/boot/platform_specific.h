#pragma once

#include <cstdint>
#include <string>
#include <string_view>

/// The few facts that the game takes from the device.
namespace redoubt::PlatformSpecific {

/// Milliseconds since the device was switched on.
int64_t GetOsUpTime();
std::string GetDeviceID();

void RequestAdID();
bool IsAdIDInitialized();
/// Empty before the request, and after one that failed.
std::string GetAdID();

/// The city of the device's time zone.
std::string GetCity();
/// "tehran" for "Asia/Tehran"; "london" for a zone that names no city.
std::string CityOf(std::string_view timeZoneId);

/// Chooses Persian as the first language, and the domestic support page.
constexpr bool IsInsideCountry() {
    return true;
}

}  // namespace redoubt::PlatformSpecific
