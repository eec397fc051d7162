#pragma once

#include "base/fields.h"

namespace redoubt {

NAMED_ENUM(PopularType, None, Popular, BestOffer, Hot = 4);

struct PopularProduct {
    std::string id;
    PopularType type = PopularType::None;

    void Describe(Fields& fields) { FIELDS(id, type); }
};

/// The remote list of the products that wear a badge in the store.
struct PopularProductConfigs {
    std::vector<PopularProduct> popularProducts;

    void Describe(Fields& fields) { FIELDS(popularProducts); }
};

}  // namespace redoubt
