#pragma once

#include "engine/scene/component.h"

namespace redoubt {

/// Tells the player of a newer version, or insists on it.
class ForceUpdateManager : public Component {
public:
    /// A newer version is on offer, but this one may still be played.
    static inline bool IsNotice = false;
};

}  // namespace redoubt
