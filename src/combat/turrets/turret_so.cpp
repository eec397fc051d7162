#include "combat/turrets/turret_so.h"

namespace redoubt {

REGISTER_ASSET(TurretSO);

void TurretSO::Describe(Fields& fields) {
    FIELDS(Type, ID, Price, ButtonImage, SmallImage, UpgradesInfoList, PointerTemplate);
}

}  // namespace redoubt
