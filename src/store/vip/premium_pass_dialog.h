#pragma once

#include "engine/scene/component.h"

namespace redoubt {

struct IAPMultiPlansSubscriptionConfig;

/// Offers the plans of the VIP pass.
class PremiumPassDialog : public Component {
public:
    void Setup(const IAPMultiPlansSubscriptionConfig& /*config*/) {}
};

}  // namespace redoubt
