#pragma once

#include <string>

namespace redoubt {

struct Product;

/// The game's connection to the store that it sells through.
class StoreManager {
public:
    /// Does nothing the second time.
    static void Init() {}
    /// Null while the store is not ready, or if it does not know the id.
    static const Product* GetProductFromId(const std::string& /*id*/) { return nullptr; }
};

}  // namespace redoubt
