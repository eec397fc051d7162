/*
 * Makes a turret's configuration a registered asset type and lists the fields through which its
 * data is described.
 */
#include "combat/turrets/turret_so.h"

#include "combat/markers/turret_pointer.h"
#include "combat/turrets/turret_cell.h"

namespace redoubt {

REGISTER_ASSET(TurretSO);

void TurretSO::Describe(Fields& fields) {
    FIELDS(Type, ID, Template, MultiTemplate, Price, ButtonImage, SmallImage, UpgradesInfoList, PointerTemplate);
}

}  // namespace redoubt
