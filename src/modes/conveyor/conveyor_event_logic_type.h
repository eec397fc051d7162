#pragma once

#include "base/named_enum.h"

namespace redoubt {

/// What counts towards the milestones of a belt event.
NAMED_ENUM(ConveyorEventLogicType, HiddenObject = 1, Wave, NoMilestone);

}  // namespace redoubt
