/*
 * Switches the widened circle of a field turret on and off, together with its look and its emoji.
 * Each activation starts with the factor back at 1.
 */
#include "combat/turrets/field_turret.h"

#include "combat/upgrades/base_turret_upgrade.h"
#include "level/emoji/emoji_states.h"

namespace redoubt {

void FieldTurret::ActiveExtraPowerExoergic(float radius) {
    SetReachFactor(radius);
    ShowExoergic(true);
    CheckIsEmojiDay(EmojiStates::HittingTarget);
}

void FieldTurret::ResetExtraPowerExoergic() {
    SetReachFactor(1);
    ShowExoergic(false);
    CheckIsEmojiDay(EmojiStates::Idle);
}

void FieldTurret::OnActivated() {
    TurretLogic::OnActivated();
    ResetExtraPowerExoergic();
}

// The turret and its upgrade each hold the factor, so change it only here to keep them equal.
void FieldTurret::SetReachFactor(float factor) {
    _extraPowerExoergicRadius = factor;
    _upgrade->ExtraPowerRadius = factor;
}

}  // namespace redoubt
