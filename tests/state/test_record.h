#pragma once

#include "state/game_state_manager.h"
#include "tests/support/test_home.h"

namespace redoubt {

/// A new player's record in an empty home, without the rest of the game.
class TestRecord : public TestHome {
public:
    TestRecord() { GameStateManager::InitializeGameStateManager(); }

    GameState* operator->() const { return GameStateManager::State.Get(); }
};

}  // namespace redoubt
