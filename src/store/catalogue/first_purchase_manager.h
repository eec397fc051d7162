#pragma once

#include <optional>

#include "store/catalogue/first_purchase_config.h"

namespace redoubt {

/// Makes the player's first purchase of a currency pack more generous, by a remote rule.
class FirstPurchaseManager {
public:
    /// Loads the rule anew. It gives no bonus if more than `targetValue` purchases have been made.
    static void Init(int targetValue);
    /// What a pack of that amount credits. The first purchase is already counted while it is granted.
    static int GetBonusAmount(int amount, const std::string& currencyId);
    /// -1 if the pack has no fixed bonus.
    static int GetBonusAmountForCurrency(const std::string& currencyId);
    /// "+500" or "X2"; empty if the pack's card has no bonus to promise.
    static std::string TagText(const std::string& currencyId);

private:
    /// Only a multiplier above 1 is a bonus: one at or below it would credit a paid pack less than it holds.
    static bool Multiplies();

    static inline FirstPurchaseConfig firstPurchaseConfig;
};

}  // namespace redoubt
