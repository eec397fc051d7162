#pragma once

#include "engine/assets/asset.h"

namespace redoubt {

/// The amounts at which the piggy bank shows as full.
struct PiggyBankConfigSO : DataAsset {
    int MaxSoftCurrency = 0;
    int MaxHardCurrency = 0;

    void Describe(Fields& fields) override;
    void Validate() const override;
};

}  // namespace redoubt
