#pragma once

#include "base/fields.h"
#include "store/catalogue/price_type.h"

namespace redoubt {

/// Remote prices of the extra powers, by the name of each power's asset.
struct ExtraPowerRemoteConfig {
    struct Config {
        redoubt::PriceType PriceType{};
        int Price = 0;

        void Describe(Fields& fields) { FIELDS(PriceType, Price); }
    };

    OrderedMap<std::string, Config> SeasonConfig;

    void Describe(Fields& fields) { FIELDS(SeasonConfig); }
};

}  // namespace redoubt
