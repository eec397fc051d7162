#pragma once

#include "engine/scene/component.h"

namespace redoubt {

/// The menu of the live events.
class EventMenuGlobal : public Component {
public:
    /// The event that it opens at.
    static inline int OpenEventIndex = 0;
};

}  // namespace redoubt
