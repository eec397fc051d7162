#pragma once

#include <functional>
#include <string>
#include <vector>

namespace redoubt {

/// Something that the shop behind the game sells for money.
struct Product {
    std::string id;
    std::string localizedPriceString;
    double localizedPrice = 0;
    /// ISO 4217.
    std::string isoCurrencyCode;
};

enum class PurchaseOutcome { Bought, Cancelled, Failed };

/// The purchasing service. On a desktop it is a sandbox: no money moves, and the player says how each purchase ends.
namespace Purchasing {

struct Listing {
    std::string id;
    int cents = 0;
};

using Completion = std::function<void(const Product&, PurchaseOutcome)>;

void Init(const std::vector<Listing>& listings, Completion onCompleted);
bool IsReady();
const std::vector<Product>& Products();
/// Whatever the letter case. Null if it is not on sale.
const Product* Find(std::string_view id);

/// The purchase stays open until `Finish`. False while another is open.
bool Begin(const Product& product);
/// Does nothing unless a purchase is open, so none is reported twice.
void Finish(PurchaseOutcome outcome);

}  // namespace Purchasing

}  // namespace redoubt
