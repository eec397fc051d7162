/*
 * Runs one sandbox purchase at a time: `Init` sets the goods and the callback, `Begin` opens a
 * purchase, and `Finish` closes it and reports the outcome.
 */
#include "platform/purchases/purchasing.h"

#include <algorithm>
#include <cctype>
#include <utility>

#include <fmt/core.h>

namespace redoubt {

namespace Purchasing {

namespace {

std::vector<Product> products;
Completion completion;
// Points at the caller's product without copying it, so that product must stay in place until
// `Finish`. `Init` resets it before clearing the list it may point into.
const Product* openPurchase = nullptr;

}  // namespace

void Init(const std::vector<Listing>& listings, Completion onCompleted) {
    openPurchase = nullptr;
    products.clear();
    for (const auto& [id, cents] : listings) {
        // 499 cents become "$4.99" and 4.99; 5 cents become "$0.05", thanks to the two-digit
        // padding.
        products.push_back({id, fmt::format("${}.{:02}", cents / 100, cents % 100), cents / 100.0, "USD"});
    }
    completion = std::move(onCompleted);
}

bool IsReady() {
    return static_cast<bool>(completion);
}

const std::vector<Product>& Products() {
    return products;
}

const Product* Find(std::string_view id) {
    const auto sameLetter = [](unsigned char a, unsigned char b) { return std::tolower(a) == std::tolower(b); };
    const auto found = std::ranges::find_if(
        products, [&](const Product& product) { return std::ranges::equal(product.id, id, sameLetter); });
    return found != products.end() ? &*found : nullptr;
}

bool Begin(const Product& product) {
    if (openPurchase != nullptr) return false;
    openPurchase = &product;
    return true;
}

void Finish(PurchaseOutcome outcome) {
    // Cleared before the callback runs, so the callback may itself begin another purchase.
    if (const Product* product = std::exchange(openPurchase, nullptr)) completion(*product, outcome);
}

}  // namespace Purchasing

}  // namespace redoubt
