#pragma once

#include "level/clock/frame_dependent.h"

namespace redoubt {

class TurretCell;

/// The bot that plays the other side of a duel.
class AI : public FrameDependent {
public:
    /// Only while a duel against the bot runs.
    static inline Ref<AI> Instance;

    /// It has turned from building to attacking.
    bool isAttack = false;
    /// The turrets that it has sent to attack, and the sum of their levels.
    std::vector<Ref<TurretCell>> attackList;
    int attackCount = 0;
    /// Ticks until its next decision, and between two.
    int attackTimer = 0;
    int attackCooldown = 0;

    /// Plans its next moves again.
    void CheckFutureOnWaveSimple(int /*waveIndex*/) {}
};

}  // namespace redoubt
