#include "app/events/event_manager.h"
#include "app/game/game_manager.h"

namespace redoubt {

void GameManager::SetCurrentSeason(int seasonNumber) {
    if (std::exchange(_currentSeason, seasonNumber) != seasonNumber) EventManager::Fire(EventKeys::ON_GAME_MODE_CHANGE);
}

bool GameManager::IsInLiveEvent() {
    return CurrentContentMode() == ContentMode::Event || CurrentContentMode() == ContentMode::ConveyorBelt;
}

std::string GameManager::SuffixContentMode() {
    switch (CurrentContentMode()) {
        case ContentMode::Event: return "_Event";
        case ContentMode::Endless:
        case ContentMode::ConveyorMode: return "_Multiplayer";
        default: return "";
    }
}

std::string GameManager::PrefixContentMode() {
    return CurrentContentMode() == ContentMode::Event ? "Event_" : "";
}

}  // namespace redoubt
