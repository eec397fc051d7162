#pragma once

#include "base/fields.h"
#include "records/inflatable_int.h"
#include "records/power_up_type.h"
#include "store/catalogue/iap_currency_item_type.h"

namespace redoubt {

/// What the player earns once so many friends have used their code. Only `CurrencyCount` is paid, always in tokens.
struct MilestoneReward {
    int InviteCount = 0;
    redoubt::PowerUpType PowerUpType{};
    int PowerUpCount = 0;
    IAPCurrencyItemType CurrencyType = IAPCurrencyItemType::Token;
    InflatableInt CurrencyCount;

    void Describe(Fields& fields) { FIELDS(InviteCount, PowerUpType, PowerUpCount, CurrencyType, CurrencyCount); }
};

}  // namespace redoubt
