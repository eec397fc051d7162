/*
 * Answers which rules hold now: the living opponent's, or the defaults when a match has none.
 */
#include "level/match/opponent.h"

#include <utility>

namespace redoubt {

Opponent::Opponent(Rules rules, Lockstep* lockstep) : _rules(std::move(rules)), _lockstep(lockstep) {}

const Opponent::Rules& Opponent::Now() {
    static const Rules alone;
    const Opponent* opponent = Instance.Get();
    return opponent ? opponent->_rules : alone;
}

}  // namespace redoubt
