#pragma once

#include "base/fields.h"
#include "records/inflatable_int.h"

namespace redoubt {

/// Which versions must or should be updated in one app store.
struct ForceUpdateRecord {
    std::string Store;
    /// Versions up to and including this one are blocked.
    std::string Force;
    /// Versions up to and including this one are told of the update.
    std::string Notice;
    /// The tokens promised for updating.
    InflatableInt Reward;

    void Describe(Fields& fields) { FIELDS(Store, Force, Notice, Reward); }
};

struct ForceUpdateData {
    std::vector<ForceUpdateRecord> ForceUpdateRecords;

    void Describe(Fields& fields) { FIELDS(ForceUpdateRecords); }
};

}  // namespace redoubt
