/*
 * Gives the shooters of its own side a larger reach while they stand in the radar's circle.
 * Shooters keep only the strongest boost and not who gave it, so removing one means clearing the
 * shooters in reach and letting all current radars apply theirs again.
 */
#include "combat/turrets/radar.h"

#include "combat/turrets/shooter.h"
#include "combat/turrets/turret_cell.h"
#include "level/emoji/emoji_states.h"

namespace redoubt {

REGISTER_COMPONENT(Radar);

void Radar::Apply(const TurretCell& turret, float percent) {
    Shooter* shooter = turret.shooter.Get();
    if (shooter == nullptr || shooter->Data().IsPlayer1 != _data.IsPlayer1) return;
    // Half a cell is taken off the distance, so a shooter counts before its centre is inside the
    // circle.
    if (glm::distance(Position(), shooter->Position()) - kHalfCell > Reach()) return;
    shooter->ChangeAdditionalRadiusByRadar(percent);
    CheckIsEmojiDay(EmojiStates::HittingTarget);
}

void Radar::ActiveExtraPowerExoergic(float radius) {
    FieldTurret::ActiveExtraPowerExoergic(radius);
    Reload();
}

void Radar::InactiveExtraPowerExoergic() {
    // Clearing has to come before the circle shrinks, or shooters in the outer ring would keep
    // their boost. ReloadAll then restores what other radars give to the cleared ones.
    ApplyToAll(Shooter::kNoRadar);
    ResetExtraPowerExoergic();
    ReloadAll();
}

void Radar::OnActivated() {
    FieldTurret::OnActivated();
    TurretCell::OnTurretCreated.Connect(this, &Radar::CheckNewTurret);
    CurrentRadars.emplace_back(this);
    WhileActive(ReloadNextFrame());
}

void Radar::OnDeactivated() {
    FieldTurret::OnDeactivated();
    TurretCell::OnTurretCreated.Disconnect(this);
    ApplyToAll(Shooter::kNoRadar);
    // The radar leaves the list before ReloadAll, or it would boost its shooters again on its way
    // out.
    std::erase(CurrentRadars, Ref<Radar>(this));
    ReloadAll();
}

void Radar::ReloadAll() {
    for (const Ref<Radar>& radar : CurrentRadars) radar->Reload();
}

void Radar::ApplyToAll(float percent) {
    for (const Ref<TurretCell>& turret : TurretCell::AvailableTurrets) Apply(*turret, percent);
}

Task Radar::ReloadNextFrame() {
    co_await NextFrame();
    Reload();
}

}  // namespace redoubt
