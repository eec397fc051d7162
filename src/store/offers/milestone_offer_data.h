#pragma once

#include "app/remote_config/game_remote_config.h"
#include "base/fields.h"

namespace redoubt {

NAMED_ENUM(PurchaseType, Free, AdSupported, Paid);

/// The remote description of the milestone offer: a chain of products that are taken one after another.
struct MilestoneOfferData : SaleWindow {
    struct ItemInfo {
        std::string ID;
        redoubt::PurchaseType PurchaseType{};

        void Describe(Fields& fields) { FIELDS(ID, PurchaseType); }
    };

    /// Tells one run of the offer from the next.
    int id = 0;
    std::vector<ItemInfo> items;
};

}  // namespace redoubt
