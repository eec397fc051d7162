#pragma once

#include "base/named_enum.h"

namespace redoubt {

/// The story that is told when a level starts.
NAMED_ENUM(StoryLevelID, None, Level_001, Level_002, Level_003, Level_004, Level_005, Level_006, Level_007, Level_008,
           Level_009, Level_010, Level_011, Level_012, Level_013, Level_014, Level_015, Level_016, Level_017, Level_018,
           Level_019, Level_020, Level_021, Level_022, Level_023, Level_024, Level_025, Level_026, Level_027, Level_028,
           Level_029, Level_030, Level_031, Level_032, Level_033, Level_034, Level_035, Level_036, Level_037, Level_038,
           Level_039, Level_040);

}  // namespace redoubt
