#include "online/notifications/notif_config_so.h"


namespace redoubt {

REGISTER_ASSET(NotifConfigSO);

void NotifInfo::Describe(Fields& fields) {
    FIELDS(name);
}

const NotifInfo* NotifConfigSO::GetFromId(std::string_view name) const {
    const auto found = std::ranges::find(_infoList, name, &NotifInfo::name);
    return found != _infoList.end() ? &*found : nullptr;
}

void NotifConfigSO::Describe(Fields& fields) {
    FIELDS(_infoList);
}

}  // namespace redoubt
