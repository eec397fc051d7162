/*
 * Registers the asset for the piggy bank's two capacities and refuses one where either is zero or
 * less.
 */
#include "store/piggy_bank/piggy_bank_config_so.h"

namespace redoubt {

REGISTER_ASSET(PiggyBankConfigSO);

void PiggyBankConfigSO::Describe(Fields& fields) {
    FIELDS(MaxSoftCurrency, MaxHardCurrency);
}

void PiggyBankConfigSO::Validate() const {
    if (MaxSoftCurrency <= 0 || MaxHardCurrency <= 0) throw DataError("the capacities must be above 0");
}

}  // namespace redoubt
