#pragma once

#include "state/game_state_manager.h"

namespace redoubt {

/// Keeps the savings that victories put aside, until the player buys them.
class PiggyBankManager {
public:
    static void AddSoftCurrency(int amount) { GameStateManager::AddPiggyBankSoftCurrency(amount); }
    static void AddHardCurrency(int amount) { GameStateManager::AddPiggyBankHardCurrency(amount); }
};

}  // namespace redoubt
