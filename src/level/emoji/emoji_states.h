#pragma once

#include "base/named_enum.h"

namespace redoubt {

/// The moods that turrets and enemies show in the emoji event.
NAMED_ENUM(EmojiStates, None = 1, HittingTarget, LookForTarget, KillTarget, KillSpecialTarget, MissTarget, Scape,
           ReachToBase, Die_1, Die_2, UnderAttack, Idle);

}  // namespace redoubt
