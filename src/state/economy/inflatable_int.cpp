/*
 * Gives BValue, times the number of seasons if SeasonExponent is set, unless the default economy
 * holds, which uses Default.
 */
#include "records/inflatable_int.h"

#include "base/numbers.h"
#include "state/economy/inflation_manager.h"
#include "state/game_state_manager.h"

namespace redoubt {

int InflatableInt::B() const {
    return SeasonExponent ? BValue * SizeOf(GameStateManager::State->Seasons) : BValue;
}

int InflatableInt::GetValue() const {
    return InflationManager::IsDefault() ? Default : B();
}

}  // namespace redoubt
