#include "combat/power_ups/power_up_so.h"

namespace redoubt {

REGISTER_ASSET(PowerUpSO);

void PowerUpSO::Describe(Fields& fields) {
    FIELDS(SmallImage);
}

}  // namespace redoubt
