#pragma once

#include "base/fields.h"

namespace redoubt {

NAMED_ENUM(TypeFirstPurchase, Normal, Multi, Plus);

struct CurrencyPlus {
    std::string id;
    float bonusAmount = 0;

    void Describe(Fields& fields) { FIELDS(id, bonusAmount); }
};

/// The remote rule for the bonus on a first purchase: none, a multiple (`Multi`), or an amount by product (`Plus`).
struct FirstPurchaseConfig {
    TypeFirstPurchase type = TypeFirstPurchase::Normal;
    float rewardMultiplier = 0;
    std::vector<CurrencyPlus> bonusCurrencies;

    void Describe(Fields& fields) { FIELDS(type, rewardMultiplier, bonusCurrencies); }
};

}  // namespace redoubt
