#pragma once

#include "engine/scene/component.h"

namespace redoubt {

/// Offers the cards of an endless run, and keeps what those taken have changed.
class RougeManager : public Component {
public:
    static inline Ref<RougeManager> Instance;

    /// A factor on the money for a kill.
    float globalMoneyIncrease = 1;
    /// Takes the taps while a wave ability acts.
    Ref<Object> blocker;
};

}  // namespace redoubt
