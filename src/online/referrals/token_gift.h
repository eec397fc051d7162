#pragma once

#include <string>

namespace redoubt {

constexpr int kTokensForEnteringACode = 10;

/// Pays a referral's tokens, and says so in a toast.
void GiveTokens(int amount, const std::string& itemType);

}  // namespace redoubt
