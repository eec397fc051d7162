/*
 * Works out the first-purchase bonus from a remote rule and the player's count of purchases. Init
 * loads the rule and has to run first, since the default rule gives no bonus. The amount to credit
 * and the text on the pack's card are computed separately, and each tests the purchase count for
 * its own moment.
 */
#include "store/catalogue/first_purchase_manager.h"

#include <algorithm>

#include <fmt/core.h>

#include "app/remote_config/game_remote_config.h"
#include "state/game_state_manager.h"
#include "store/catalogue/iap_manager.h"

namespace redoubt {

namespace {

/// Keeps a remote number from overflowing the wallet.
int Truncated(float amount) {
    // The upper limit fits an int, and the lower one lets the -1 for "no fixed bonus" through.
    // Fractions are cut off, so 12.9 becomes 12.
    return static_cast<int>(std::clamp(amount, -1.0f, 1e9f));
}

}  // namespace

void FirstPurchaseManager::Init(int targetValue) {
    firstPurchaseConfig = GameRemoteConfig::GetConfigFirstPurchase();
    // With a target of 2, a player with 3 purchases gets the normal rule. Only the type is reset;
    // the list of bonuses stays loaded.
    if (targetValue < GameStateManager::State->PurchaseCount) firstPurchaseConfig.type = TypeFirstPurchase::Normal;
}

bool FirstPurchaseManager::Multiplies() {
    return firstPurchaseConfig.type == TypeFirstPurchase::Multi && firstPurchaseConfig.rewardMultiplier > 1;
}

int FirstPurchaseManager::GetBonusAmountForCurrency(const std::string& currencyId) {
    const auto& bonuses = firstPurchaseConfig.bonusCurrencies;
    const auto found = std::ranges::find(bonuses, currencyId, &CurrencyPlus::id);
    return GameStateManager::State->PurchaseCount > 1 || found == bonuses.end() ? -1 : Truncated(found->bonusAmount);
}

int FirstPurchaseManager::GetBonusAmount(int amount, const std::string& currencyId) {
    if (GameStateManager::State->PurchaseCount > 1) return amount;
    // A multiplier of 1.5 turns a pack of 500 into 750.
    if (Multiplies()) return Truncated(firstPurchaseConfig.rewardMultiplier * static_cast<float>(amount));
    if (firstPurchaseConfig.type != TypeFirstPurchase::Plus) return amount;
    // A pack without a fixed bonus reports -1, which must not be taken off the paid amount.
    return amount + std::max(0, GetBonusAmountForCurrency(currencyId));
}

std::string FirstPurchaseManager::TagText(const std::string& currencyId) {
    // The limit is 0 here and 1 in the methods above: the card speaks of a purchase still to come,
    // while they also run when the first has just been counted.
    if (GameStateManager::State->PurchaseCount > 0 || IAPManager::IsPremiumPassPurchased()) return {};
    if (Multiplies()) return fmt::format("X{}", firstPurchaseConfig.rewardMultiplier);
    const int bonus = GetBonusAmountForCurrency(currencyId);
    return firstPurchaseConfig.type == TypeFirstPurchase::Plus && bonus >= 0 ? fmt::format("+{}", bonus) : "";
}

}  // namespace redoubt
