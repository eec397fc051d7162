/*
 * Records each key's default when the key is constructed and later reads its value from
 * RemoteValues by the key's type.
 */
#include "app/remote_config/remote_key.h"

#include "app/backend/backend_services_manager.h"
#include "base/format.h"
#include "platform/network/remote_values.h"

namespace redoubt {
namespace {

OrderedMap<std::string_view, std::string>& Defaults() {
    // Built on first use, because keys are constructed during static initialisation, when a plain
    // global in this file might not exist yet.
    static OrderedMap<std::string_view, std::string> defaults;
    return defaults;
}

}  // namespace

template <class T>
RemoteKey<T>::RemoteKey(std::string_view keyName, const T& value, const T& valueBeforeReady)
    : name(keyName), defaultValue(value), beforeReady(valueBeforeReady) {
    // The table keeps only a view of the name, so the name's characters must outlive it, as a
    // literal's do.
    Defaults().Set(name, ToText(value));
}

template <class T>
T RemoteKey<T>::Value() const {
    if (!BackendServicesManager::IsReady) return beforeReady;
    if constexpr (std::same_as<T, std::string>) {
        return RemoteValues::Text(name);
    } else if constexpr (std::same_as<T, bool>) {
        return RemoteValues::Flag(name);
    } else if constexpr (std::integral<T>) {
        return static_cast<T>(RemoteValues::Integer(name));
    } else {
        return static_cast<T>(RemoteValues::Number(name));
    }
}

// The member bodies are visible only here, so a key of a new type needs its own line.
template struct RemoteKey<std::string>;
template struct RemoteKey<bool>;
template struct RemoteKey<int>;
template struct RemoteKey<int64_t>;
template struct RemoteKey<float>;

const OrderedMap<std::string_view, std::string>& RemoteConfigData::DefaultParameters() {
    return Defaults();
}

}  // namespace redoubt
