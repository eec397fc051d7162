#pragma once

#include "engine/assets/asset.h"
#include "engine/text/translations.h"

namespace redoubt {

/// Whether a notification suits the player just now. The kinds are in notif_rules.cpp.
struct NotifConditionSO : DataAsset {
    virtual bool CanUse() const { return false; }
};

/// When a notification is due. The kinds are in notif_rules.cpp.
struct NotifTimeSO : DataAsset {
    /// In minutes from now.
    virtual int GetTime() const { return 0; }
};

/// Who speaks in a notification.
NAMED_ENUM(NotifIcon, Ilvenne, Commander, General);

/// What a notification says.
struct NotifContentSO : DataAsset {
    using IconName = NotifIcon;

    /// Its number, by which remote configuration allows it.
    int Key = 0;
    TextKey Title;
    TextKey Text;
    IconName Icon = IconName::Ilvenne;

    void Describe(Fields& fields) override;
};

/// A slot, which holds one pending notification.
struct NotifTime {
    /// The device's id for it. The hangar's deliveries have 10000 to 11999.
    int Id = 0;
    Asset<NotifTimeSO> Time;

    void Describe(Fields& fields);
};

struct NotifContent {
    Asset<NotifContentSO> Data;
    std::vector<Asset<NotifConditionSO>> Conditions;
    /// It fills at most one of its group's slots.
    bool SingleUse = false;

    void Describe(Fields& fields);
};

/// A group of local notifications that are scheduled and cancelled together.
struct NotifInfo {
    std::string name;
    std::vector<NotifTime> Times;
    std::vector<NotifContent> Contents;
    std::vector<Asset<NotifConditionSO>> conditions;

    void Describe(Fields& fields);
};

class NotifConfigSO : public DataAsset {
public:
    /// Null if there is no such group.
    const NotifInfo* GetFromId(std::string_view name) const;

    void Describe(Fields& fields) override;

private:
    std::vector<NotifInfo> _infoList;
};

}  // namespace redoubt
