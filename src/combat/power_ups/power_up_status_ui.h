#pragma once

#include <string>

#include "base/ordered_map.h"
#include "engine/scene/component.h"

namespace redoubt {

/// The bar of the level's power-ups.
class PowerUpStatusUI : public Component {
public:
    static inline Ref<PowerUpStatusUI> Instance;

    /// The countdown of each button, by its name.
    OrderedMap<std::string, float> GetCurrentState() const { return {}; }
    void SetCurrentState(const OrderedMap<std::string, float>& /*countDowns*/) {}
    /// The paid recharges of each button.
    OrderedMap<std::string, int> GetRechargeCount() const { return {}; }
    void SetRechargeCount(const OrderedMap<std::string, int>& /*counts*/) {}
};

}  // namespace redoubt
