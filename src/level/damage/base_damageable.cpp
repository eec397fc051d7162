/*
 * Carries an object on the board from full health to its destruction. Direct hits and the burns
 * dealt in `Tick` both go through `TakeDamage`, which either updates the bar or hands over to
 * `Die`. `IsDead` ties them together: it stops further burning and keeps `Die` from running twice.
 */
#include "level/damage/base_damageable.h"

#include "engine/animation/animator.h"
#include "engine/audio/audio_manager.h"
#include "engine/render/particles.h"
#include "level/board/targetable.h"
#include "level/clock/tickmanager.h"
#include "level/damage/health_bar.h"
#include "level/damage/money_text_damageable.h"
#include "level/match/level_manager.h"

namespace redoubt {
namespace {

/// Less health than this is rounding noise, and would leave an object standing with an empty bar.
constexpr float kLeastHealth = 0.03f;

void Play(Particles& effect) {
    effect.SetActive(true);
    effect.Play();
}

}  // namespace

void BaseDamageable::Describe(Fields& fields) {
    FIELDS(MaxHealth, Value, _healthBar, _fireEffect, _hitEffect, _hitAnimator, _moneyText, _soundEffectStringKey);
}

void BaseDamageable::OnActivated() {
    Effects.clear();
    IsDead = false;
    CurrentHealth = MaxHealth;
    _healthBar->Init(Host(), MaxHealth);
    if (_hitEffect) _hitEffect->SetActive(false);
    if (_fireEffect) _fireEffect->SetActive(false);
    // Joins the clock's list, without which fires would never burn down.
    FrameDependent::OnActivated();
}

void BaseDamageable::Tick() {
    if (Effects.empty()) return;
    for (size_t fire = 0; fire < Effects.size() && !IsDead; ++fire) {
        // Counted down before the burn, so a fire with a time of 1 can still burn in this tick and
        // is erased after the loop. Burns are credited to player 1.
        --Effects[fire].lifeTime;
        if (const float damage = Effects[fire].flame.Burn(); damage != 0) TakeDamage(damage, true, true);
    }
    std::erase_if(Effects, [](const ObstacleEffect& effect) { return effect.lifeTime <= 0; });
    if (Effects.empty()) StopFireEffect();
}

void BaseDamageable::AddEffect(BaseDamageable& target, FlameThrowerEffectObstacle effect, int time, EffectId id) {
    if (Renew(target.Effects, id, time)) return;
    target.Effects.push_back({effect, id, time});
    target.PlayFireEffect();
}

void BaseDamageable::TakeDamage(float damage, bool dontPlayParticle, bool isPlayer1) {
    CurrentHealth -= damage;
    if (!dontPlayParticle) AudioManager::Play(_soundEffectStringKey);
    // With 10 health, a hit of 9.98 leaves about 0.02, which is below the threshold and kills.
    if (CurrentHealth <= kLeastHealth && !IsDead) return Die(isPlayer1);

    SetHealthBar();
    if (!dontPlayParticle && !IsDead) PlayHitEffect();
}

void BaseDamageable::Die(bool isPlayer1) {
    // Set before anything else, so that damage arriving during the steps below cannot pay the
    // value again.
    IsDead = true;
    if (LevelManager::Instance && isPlayer1) LevelManager::Instance->UpdateMoney(Value);
    if (LevelManager::Instance && !isPlayer1) LevelManager::Instance->UpdateMoney2(Value);
    // Replayed ticks still count the money but skip the text and the bar's kill.
    if (!Tickmanager::rollback) {
        if (_moneyText) MoneyTextDamageable::Show(_moneyText, Value, Middle());
        _healthBar->MakeKill();
    }
    Destroy();
}

Vec2 BaseDamageable::Middle() const {
    // Without a target component the object's own position has to do.
    const Ref<ITargetable> target = Get<ITargetable>();
    return target ? target->Center() : Position();
}

void BaseDamageable::SetHealthBar() {
    _healthBar->UpdateBar(CurrentHealth);
}

void BaseDamageable::PlayHitEffect() {
    if (_hitEffect) Play(*_hitEffect);
    if (_hitAnimator) _hitAnimator->Trigger("Damage");
}

void BaseDamageable::PlayFireEffect() {
    if (_fireEffect && !_fireEffect->IsPlaying()) Play(*_fireEffect);
}

void BaseDamageable::StopFireEffect() {
    if (_fireEffect) _fireEffect->Stop();
}

}  // namespace redoubt
