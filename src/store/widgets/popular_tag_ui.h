#pragma once

#include "engine/scene/component.h"
#include "store/catalogue/popular_product_configs.h"

namespace redoubt {

class Image;

/// The corner mark of a card whose product remote configuration calls popular, the best offer or hot.
class PopularTagUI : public Component {
public:
    /// Shows the mark of that kind, or none for any other value.
    void Init(PopularType type);

    void Describe(Fields& fields) override;

private:
    OptionalRef<Image> popularTagImg;
};

}  // namespace redoubt
