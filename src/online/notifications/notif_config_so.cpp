/*
 * Lists the fields that notification assets are read from, and looks up a group by name.
 */
#include "online/notifications/notif_config_so.h"

namespace redoubt {

REGISTER_ASSET(NotifConfigSO);
REGISTER_ASSET(NotifContentSO);

void NotifContentSO::Describe(Fields& fields) {
    FIELDS(Key, Title, Text, Icon);
}

void NotifTime::Describe(Fields& fields) {
    FIELDS(Id, Time);
}

void NotifContent::Describe(Fields& fields) {
    FIELDS(Data, Conditions, SingleUse);
}

void NotifInfo::Describe(Fields& fields) {
    FIELDS(name, Times, Contents, conditions);
}

const NotifInfo* NotifConfigSO::GetFromId(std::string_view name) const {
    const auto found = std::ranges::find(_infoList, name, &NotifInfo::name);
    // Points into the list itself, so it holds only while the list is unchanged. Of two groups
    // with one name, the first is found.
    return found != _infoList.end() ? &*found : nullptr;
}

void NotifConfigSO::Describe(Fields& fields) {
    FIELDS(_infoList);
}

}  // namespace redoubt
