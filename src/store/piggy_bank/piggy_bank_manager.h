#pragma once

#include <optional>

#include "state/game_state_manager.h"

namespace redoubt {

/// Keeps the savings that victories put aside, until the player opens the bank.
class PiggyBankManager {
public:
    /// The bank holds any amount, but shows no more than its capacity.
    struct Level {
        int stored = 0;
        int max = 0;

        int Shown() const { return stored < max ? stored : max; }
    };

    /// From this much cash on, the bank that is sold can be bought.
    static constexpr int kTriggerSoftCurrency = 3000;

    static void AddSoftCurrency(int amount) { GameStateManager::AddPiggyBankSoftCurrency(amount); }
    static void AddHardCurrency(int amount) { GameStateManager::AddPiggyBankHardCurrency(amount); }
    static Level GetSoftCurrency();
    static Level GetHardCurrency();

    /// Pays out all that is stored.
    static void Collect();
    /// Empties it without paying, and ends the time to buy it.
    static void ResetPiggyBank();

    /// The player looks at the bank that is sold: a full one starts its three days, and one whose days are over is
    /// emptied. Answers the time left to buy it, if that runs.
    static std::optional<TimeSpan> CheckWindow();
};

}  // namespace redoubt
