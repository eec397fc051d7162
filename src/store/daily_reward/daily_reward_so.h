#pragma once

#include "combat/extra_powers/power_up_type.h"
#include "engine/assets/asset.h"
#include "engine/render/picture.h"
#include "store/catalogue/price_type.h"

namespace redoubt {

/// One reward of the daily calendar: an extra power or, without one, a currency.
struct DailyRewardSO : DataAsset {
    PowerUpType Power = PowerUpType::None;
    PriceType Currency = PriceType::Money;
    Picture Sprite;

    /// Outside the default economy, currency follows the reward of the player's last level. Never 0.
    int Amount() const;
    void Claim() const;

    void Describe(Fields& fields) override;

private:
    int _amount = 0;
};

}  // namespace redoubt
