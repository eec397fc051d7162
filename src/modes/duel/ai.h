#pragma once

#include "level/clock/frame_dependent.h"

namespace redoubt {

/// The bot that plays the other side of a duel.
class AI : public FrameDependent {
public:
    /// Only while a duel against the bot runs.
    static inline Ref<AI> Instance;

    /// It has turned from building to attacking.
    bool isAttack = false;
};

}  // namespace redoubt
