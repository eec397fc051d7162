#pragma once

#include <string>

#include "store/catalogue/price_type.h"

/// Paying in the currencies of the season or mode that is being played.
namespace redoubt::Payment {

/// The amount after its currency's picture, for a label.
std::string PriceText(PriceType type, int amount);

bool CanAfford(PriceType type, int price);
/// Spends the price under that analytics name; if the player is short, opens the mini shop and answers false.
bool TryPay(PriceType type, int price, const std::string& itemType);
/// The same without spending.
bool Require(PriceType type, int price);

}  // namespace redoubt::Payment
