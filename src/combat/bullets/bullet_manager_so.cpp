/*
 * Finds the template of a kind of bullet by a linear search of the asset's list, in which the
 * first match wins.
 */
#include "combat/bullets/bullet_manager_so.h"

#include "combat/bullets/base_bullet.h"

namespace redoubt {

REGISTER_ASSET(BulletManagerSO);

void BulletManagerSO::BulletInfo::Describe(Fields& fields) {
    FIELDS(Type, Template);
}

void BulletManagerSO::Describe(Fields& fields) {
    FIELDS(Bullets);
}

Template<BaseBullet> BulletManagerSO::GetTemplate(BulletType type) const {
    const auto found = std::ranges::find(Bullets, type, &BulletInfo::Type);
    return found != Bullets.end() ? found->Template : nullptr;
}

}  // namespace redoubt
