#pragma once

#include "base/named_enum.h"

namespace redoubt {

/// How a movement gathers and loses speed: `In` starts gently, `Out` ends gently. `Back` and `Elastic` overshoot, and
/// `Step` stays where it is until the very end.
NAMED_ENUM(Ease, Linear, Step, InSine, OutSine, InOutSine, InQuad, OutQuad, InOutQuad, InCubic, OutCubic, InOutCubic,
           InExpo, OutExpo, InOutExpo, InCirc, OutCirc, InOutCirc, InBack, OutBack, InOutBack, InElastic, OutElastic,
           InOutElastic, InBounce, OutBounce, InOutBounce);

/// The share of the way that is covered after a share of the time: exactly 0 up to 0, and exactly 1 from 1.
float Eased(Ease ease, float time);

}  // namespace redoubt
