#pragma once

#include "engine/scene/component.h"

namespace redoubt {

/// The bar of extra powers.
class ExtraPowerUi : public Component {
public:
    static inline Ref<ExtraPowerUi> Instance;

    void Fold() {}

    static inline bool IsDraggingScrollView = false;
};

}  // namespace redoubt
