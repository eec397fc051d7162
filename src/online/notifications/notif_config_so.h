#pragma once

#include "engine/assets/asset.h"

namespace redoubt {

/// A group of local notifications that are scheduled and cancelled together.
struct NotifInfo {
    std::string name;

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
