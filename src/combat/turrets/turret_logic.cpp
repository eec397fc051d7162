/*
 * Runs a turret's timed effects and keeps its awake flag. `addEffect` sets an effect up and lists
 * it, `Tick` counts it down and ends it, and the effect's own hooks can call `Deactivate` and
 * `Activate`. `OnActivated` wipes this state, since a pooled turret may still hold effects from
 * its last use.
 */
#include "combat/turrets/turret_logic.h"

#include "combat/upgrades/base_turret_upgrade.h"
#include "engine/animation/animator.h"
#include "level/emoji/emoji_particle_controller.h"

namespace redoubt {

void TurretLogic::addEffect(TurretLogic& turret, std::unique_ptr<TurretEffect> effect, int time, std::string id) {
    const auto running = std::ranges::find(turret.effects, id, &TurretEffect::id);
    // The new time replaces what is left, even if it is shorter: 50 ticks left and a new 20 give
    // 20. `onSetup` does not run again.
    if (running != turret.effects.end()) {
        (*running)->lifeTime = time;
        return;
    }
    effect->turret = &turret;
    effect->lifeTime = time;
    effect->id = std::move(id);
    effect->onSetup();
    turret.effects.push_back(std::move(effect));
}

void TurretLogic::Activate() {
    isActive = true;
    if (deactiveEffect) deactiveEffect->SetActive(false);
}

void TurretLogic::Deactivate() {
    isActive = false;
    if (deactiveEffect) deactiveEffect->SetActive(true);
}

void TurretLogic::Describe(Fields& fields) {
    FIELDS(turretType, _data, _upgrade, deactiveEffect, _animator, _exoergic, _emoji);
}

void TurretLogic::OnActivated() {
    FrameDependent::OnActivated();
    // This destroys the effects without calling `onEnd`, so `Activate` has to follow to undo a
    // stun.
    effects.clear();
    Activate();

    if (_emoji) _emoji->SetActive(false);
    _showsEmoji = _emoji && EmojiParticleController::IsEmojiEvent();
    // `None` lets `Idle` pass the equality check in `CheckIsEmojiDay`, even if the last use ended
    // on `Idle`.
    _emojiState = EmojiStates::None;
    CheckIsEmojiDay(EmojiStates::Idle);
}

void TurretLogic::Tick() {
    // The effect behind one that ends moves into its place, and so sits this tick out.
    for (size_t i = 0; i < effects.size(); ++i) {
        effects[i]->Tick();
        if (effects[i]->lifeTime > 0) continue;
        // Ownership moves out first, because the erase would otherwise destroy the effect before
        // `onEnd` could run on it.
        const std::unique_ptr<TurretEffect> ended = std::move(effects[i]);
        effects.erase(effects.begin() + static_cast<ptrdiff_t>(i));
        ended->onEnd();
    }
}

void TurretLogic::CheckIsEmojiDay(EmojiStates state) {
    if (!_showsEmoji || state == _emojiState) return;
    _emojiState = state;
    _emoji->SetActive(true);
    _emoji->PlayEmoji(state);
}

void TurretLogic::ShowExoergic(bool isOn) {
    _animator->SetFlag("Enable", isOn);
    _exoergic->SetActive(isOn);
}

}  // namespace redoubt
