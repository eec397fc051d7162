/*
 * Draws a turret's reach as rings that grow and shrink in real time, so they move even while the
 * match is paused.
 */
#include "combat/cell_menus/turret_radius.h"

#include "combat/cell_menus/base_context_menu.h"
#include "combat/upgrades/base_turret_upgrade.h"

namespace redoubt {

REGISTER_COMPONENT(TurretRadius);

void TurretRadius::Describe(Fields& fields) {
    FIELDS(_rings, _visualTransform, _holeVisualTransform);
}

void TurretRadius::Show(Vec2 pos, float rad, float innerRad) {
    SetPosition(pos);
    _visualTransform->SetLocalScale(rad);
    _holeVisualTransform->SetLocalScale(innerRad);
    _holeVisualTransform->SetActive(innerRad > 0);

    // A shrink still running from Hide would otherwise switch the rings off after they were shown
    // again.
    Tween::CancelAll(_rings);
    _rings->SetActive(true);
    _rings->SetLocalScale(0.7f);
    Tween::Scale(_rings, 1, kMenuSeconds).With(Ease::InOutQuad).InRealTime();
}

void TurretRadius::Show(const BaseTurretUpgrade& turret) {
    Show(turret.Position(), turret.GetRadius(), turret.GetInnerRadius());
}

void TurretRadius::Hide() {
    if (!_rings->IsActive()) return;
    Tween::CancelAll(_rings);
    // The rings stay active until they have shrunk, so a second Hide meanwhile restarts the
    // shrinking from their current size.
    Tween::Scale(_rings, 0, kMenuSeconds).With(Ease::InOutQuad).InRealTime().Then(this, [this] {
        _rings->SetActive(false);
    });
}

}  // namespace redoubt
