#pragma once

#include <vector>

#include "level/clock/frame_dependent.h"

namespace redoubt {

class ITargetable;

/// An aircraft that sets enemies down in the middle of their path.
class PersonnelCarrier : public FrameDependent {
public:
    struct Flying {
        Ref<ITargetable> target;
        float radius = 0;
    };

    /// Those in the air, for the turrets to aim at.
    static inline std::vector<Flying> objs;
};

}  // namespace redoubt
