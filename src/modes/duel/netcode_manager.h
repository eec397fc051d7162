#pragma once

#include "engine/scene/component.h"

namespace redoubt {

/// The connection between the two sides of a networked duel.
class NetcodeManager : public Component {
public:
    /// Only in a networked duel.
    static inline Ref<NetcodeManager> Instance;
};

}  // namespace redoubt
