/*
 * Answers questions about the match, the story and the repair power-up from their shared state,
 * and keeps none of its own.
 */
#include "level/board/board_taps.h"

#include "combat/power_ups/repair_power_up.h"
#include "level/clock/tickmanager.h"
#include "level/match/level_manager.h"
#include "level/match/opponent.h"
#include "modes/story/story_sequence_manager.h"

namespace redoubt::BoardTaps {

bool IsMatchRunning() {
    // Outside a lockstep duel a level manager is enough; in one, ingame must be set too.
    return LevelManager::Instance && (!Opponent::InLockstep() || Tickmanager::ingame);
}

bool IsStoryPlaying() {
    return StorySequenceManager::IsPlaying;
}

bool CancelRepair() {
    const Ref<RepairPowerUp> repair = RepairPowerUp::Instance;
    if (!repair || !repair->inUse) return false;
    repair->Done(false);
    return true;
}

}  // namespace redoubt::BoardTaps
