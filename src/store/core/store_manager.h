#pragma once

#include <string>
#include <vector>

#include "store/catalogue/popular_product_configs.h"

namespace redoubt {

class Picture;
struct IAPItemData;
struct Product;

/// The game's connection to the store that it sells through. Every purchase for money starts and ends here.
class StoreManager {
public:
    /// Does nothing the second time.
    static void Init();
    static bool IsInited();

    /// If it succeeds, the product is granted and `ON_PRODUCT_PURCHASED` fires. An id that would grant nothing is
    /// refused.
    static void Purchase(const std::string& pId);
    /// Null while the store is not ready, or if it does not know the id.
    static const Product* GetProductFromId(const std::string& id);
    /// Empty while the store is not ready.
    static std::vector<Product> GetAllProducts();
    /// The catalogue's item for an id as it is sold; null if there is none.
    static const IAPItemData* ItemOf(const std::string& productId);

    static std::string GetPriceString(const Product& product);
    /// The price of the id that the item is sold under now; empty while there is none.
    static std::string PriceText(const IAPItemData& item);

    static PopularType GetPopularType(const std::string& id);
    /// Empty for `None`.
    static Picture GetPopularIcon(PopularType type);
};

}  // namespace redoubt
