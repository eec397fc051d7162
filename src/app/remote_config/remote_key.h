#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "base/ordered_map.h"

namespace redoubt {

/// One key of remote configuration, read as a `std::string`, `bool`, `int`, `int64_t` or `float`. Making one enters it
/// in `RemoteConfigData::DefaultParameters`.
template <class T>
struct RemoteKey {
    RemoteKey(std::string_view keyName, const T& value) : RemoteKey(keyName, value, value) {}
    RemoteKey(std::string_view keyName, const T& value, const T& valueBeforeReady);

    T Value() const;

    std::string_view name;
    T defaultValue;
    T beforeReady;
};

namespace RemoteConfigData {

/// Every key's default as text, in the order of declaration.
const OrderedMap<std::string_view, std::string>& DefaultParameters();

}  // namespace RemoteConfigData
}  // namespace redoubt
