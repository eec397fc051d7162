/*
 * Answers questions about the device by asking `Clock` and `Device`, and keeps only the
 * advertising id.
 */
#include "app/boot/platform_specific.h"

#include <optional>

#include "base/strings.h"
#include "engine/scene/time.h"
#include "platform/desktop/device.h"

namespace redoubt::PlatformSpecific {
namespace {
// Empty until `RequestAdID` has run, which tells an id not yet requested from one that is blank.
std::optional<std::string> adID;
}

int64_t GetOsUpTime() {
    return Clock::UpTimeMilliseconds();
}

std::string GetDeviceID() {
    return Device::Id();
}

void RequestAdID() {
    adID = Device::AdvertisingId();
}

bool IsAdIDInitialized() {
    return adID.has_value();
}

std::string GetAdID() {
    return adID.value_or("");
}

std::string GetCity() {
    return CityOf(Device::TimeZoneId());
}

// "Europe/Paris" gives "paris"; a zone without a slash, such as "UTC", gives "london".
std::string CityOf(std::string_view timeZoneId) {
    const auto pieces = Split(timeZoneId, '/');
    return ToLower(pieces.size() > 1 ? pieces[1] : "London");
}

}  // namespace redoubt::PlatformSpecific
