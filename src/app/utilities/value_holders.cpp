/*
 * Registers the value asset classes with the engine's asset system.
 */
#include "app/utilities/value_holders.h"

namespace redoubt {

REGISTER_ASSET(IntSO);
REGISTER_ASSET(StringSO);
REGISTER_ASSET(BoolSO);
REGISTER_ASSET(StaticBoolSO);

}  // namespace redoubt
