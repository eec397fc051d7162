/*
 * Changes the season being played and gives the name parts that follow from its mode.
 */
#include "app/events/event_manager.h"
#include "app/game/game_manager.h"

namespace redoubt {

void GameManager::SetCurrentSeason(int seasonNumber) {
    // Stored before the event, so handlers see the new season. Going from season 0 to 1 fires too,
    // though the mode stays `Main`.
    if (std::exchange(_currentSeason, seasonNumber) != seasonNumber) EventManager::Fire(EventKeys::ON_GAME_MODE_CHANGE);
}

std::string GameManager::SuffixContentMode() {
    return std::string(CurrentModeInfo().suffix);
}

std::string GameManager::PrefixContentMode() {
    return std::string(CurrentModeInfo().prefix);
}

}  // namespace redoubt
