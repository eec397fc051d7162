/*
 * Narrows a shooter's search to the enemies whose direction from the turret lies in its sector.
 */
#include "combat/turrets/shooter_with_angle.h"

#include "level/enemies/enemy_ecs.h"

namespace redoubt {

REGISTER_COMPONENT(ShooterWithAngle);

bool ShooterWithAngle::IsEnemyInsideAngle(float angle360) const {
    const bool afterStart = angle360 >= _data.startAngle;
    const bool beforeEnd = angle360 <= _data.endAngle;
    // With a start of 300 and an end of 60, 350 and 30 pass, while 180 does not.
    return _data.startAngle <= _data.endAngle ? afterStart && beforeEnd : afterStart || beforeEnd;
}

int ShooterWithAngle::findNearestEnemy() const {
    const Vec2 centre = Position();
    return EnemyECS::Side(true).Foremost(centre, Reach(), _data.InnerRadius, EnemyCategory, [&](Vec2 offset) {
        return IsEnemyInsideAngle(std::fmod(AngleOf(offset) + 360, 360.0f));
    });
}

}  // namespace redoubt
