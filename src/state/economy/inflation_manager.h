#pragma once

#include <string>

#include "app/boot/base_initializer.h"

namespace redoubt {

struct GameState;

/// Says which of the two economies is in force. "default" keeps money by season and counts tokens; any other name keeps
/// one balance of each currency. When remote configuration moves a player, the balances are converted once.
class InflationManager : public Manager<InflationManager> {
public:
    /// The saved economy holds until a fetch has brought the remote one, so that a start without a network converts
    /// nothing.
    static std::string GetInflation();
    static bool IsDefault();
    static void UpdateInflation();

    void OnActivated() override;
};

/// Puts the record into that economy. Only between "default" and "b" are the balances converted.
void ConvertBalances(GameState& state, const std::string& economy);

}  // namespace redoubt
