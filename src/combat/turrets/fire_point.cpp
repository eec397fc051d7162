/*
 * Tells the ShotPresentation above a muzzle where the flash belongs. A single barrel reports
 * itself once on activation, while a twin barrel swaps sides at each OnFire of the shooter.
 */
#include "combat/turrets/fire_point.h"

#include "combat/turrets/shooter.h"
#include "combat/turrets/shot_presentation.h"

namespace redoubt {

REGISTER_COMPONENT(FirePoint);
REGISTER_COMPONENT(MGUpgrade3FirePointHandler);

void FirePoint::OnActivated() {
    Host().GetInParents<ShotPresentation>()->SetFirePoint(Host());
}

void MGUpgrade3FirePointHandler::Describe(Fields& fields) {
    FIELDS(Left, Right);
}

void MGUpgrade3FirePointHandler::OnActivated() {
    _presentation = Host().GetInParents<ShotPresentation>();
    // The connection is bound to this activation. A leftover one would swap a second time per shot
    // and put the flash back where it was.
    _presentation->Get<Shooter>()->OnFire.Connect(Activation(), [this] { ChangeFirePoint(); });
    // A stage's first shot leaves on the right.
    _isFirepointleft = true;
    ChangeFirePoint();
}

void MGUpgrade3FirePointHandler::ChangeFirePoint() {
    _presentation->SetFirePoint(_isFirepointleft ? *Left : *Right);
    _isFirepointleft = !_isFirepointleft;
}

}  // namespace redoubt
