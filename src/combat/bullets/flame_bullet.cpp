/*
 * Runs the flames of a thrower: a collider gathers victims in `bd` as they enter and leave, and
 * each tick renews a burning effect on them while the flames are on. The reach is set by scaling
 * the speeds of the particles, and for the full radius the collider is reshaped too. `activate`
 * and `deactive` switch it, and `OnDeactivated` clears the state.
 */
#include "combat/bullets/flame_bullet.h"

#include "app/utilities/utilities.h"
#include "combat/bullets/harm.h"
#include "combat/turrets/shooter_flame.h"
#include "engine/audio/sound_source.h"
#include "engine/physics/collider.h"
#include "engine/render/particles.h"
#include "level/damage/base_damageable.h"

namespace redoubt {

namespace {

/// Flames that are cut short end this far before what stops them.
constexpr float kStandOff = 0.2f;

}  // namespace

REGISTER_COMPONENT(FlameBullet);

void FlameBullet::Describe(Fields& fields) {
    FIELDS(collider, ps, childPs, _audio, particleSpeeds, baseRadius);
}

// Looked up on first use and kept. A `ShooterFlame` must be among the parents, since the result is
// dereferenced.
ShooterFlame& FlameBullet::Thrower() {
    if (!shooter) shooter = Host().GetInParents<ShooterFlame>();
    return *shooter;
}

void FlameBullet::OnCreated() {
    collider->Entered.Connect(this, &FlameBullet::OnEntered);
    collider->Exited.Connect(this, &FlameBullet::OnExited);
}

void FlameBullet::OnActivated() {
    FrameDependent::OnActivated();
    flameBullets.emplace_back(this);
    // Done on each activation, so the shape follows the radius that the turret has by then.
    setRadiusToDefualt(true);
}

void FlameBullet::OnDeactivated() {
    FrameDependent::OnDeactivated();
    std::erase(flameBullets, Ref<FlameBullet>(this));
    isActive = false;
    // The next activation starts without victims from the last one.
    bd.clear();
}

void FlameBullet::activate() {
    isActive = true;
    SetActive(true);
    ps->Play();
    _audio->Play();
}

void FlameBullet::deactive() {
    SetActive(false);
    ps->Stop();
}

void FlameBullet::setRadiusToDefualt(bool changeCollider) {
    Thrower().isBlocked = false;
    ChangeSize(Thrower().Data().Radius, changeCollider);
}

// Shortens only the visible flames and `rad`, leaving the collider as it is. A radius of 3 gives
// flames of 2.8.
void FlameBullet::setRadius(float radius) {
    Thrower().isBlocked = true;
    ChangeSize(radius - kStandOff, false);
}

void FlameBullet::ChangeSize(float newRadius, bool changeCollider) {
    // The first speed belongs to `ps` and the rest to `childPs`, shifted by one. Scaling starts
    // from the stored speeds, so repeated changes do not add up: a `baseRadius` of 2 and a new
    // radius of 3 give 1.5 times the speed.
    for (size_t index = 0; index < particleSpeeds.size(); ++index) {
        const Vec2 speed = particleSpeeds[index] * (newRadius / baseRadius);
        (index == 0 ? ps : childPs.at(index - 1))->Style().speed = {speed.x, speed.y};
    }
    if (changeCollider) {
        // Half the arc on either side of the y axis: at 90 degrees the tangent is 1, so the half
        // width equals the radius.
        const float halfWidth = std::tan(Thrower().Data().ArcAngle / 2 * kRadiansPerDegree) * newRadius;
        const Vec2 corner(halfWidth, newRadius);
        // The points are set again only when the corner has moved. The second point mirrors the
        // first, and the others stay.
        if (collider->Points().at(0) != corner) {
            std::vector<Vec2> points = collider->Points();
            points[0] = corner;
            points.at(1) = {-corner.x, corner.y};
            collider->SetPoints(std::move(points));
        }
    }
    Thrower().rad = newRadius;
}

void FlameBullet::OnEntered(Collider& other) {
    if (const Ref<BaseDamageable> victim = Harm::VictimOf(other.Host(), Thrower().Data().IsPlayer1))
        bd.push_back(victim);
}

void FlameBullet::OnExited(Collider& other) {
    std::erase(bd, other.Get<BaseDamageable>());
}

void FlameBullet::Tick() {
    // Victims may be destroyed or stop running without leaving the collider, so they are dropped
    // before use.
    std::erase_if(bd, [](const Ref<BaseDamageable>& victim) { return !victim || !victim->IsRunning(); });
    if (!isActive || bd.empty()) return;
    // Each turret keeps a fire of its own on an object.
    const EffectId fire(Utilities::FLAME_ID, Thrower().Host().Name());
    for (const Ref<BaseDamageable>& victim : bd) BaseDamageable::AddEffect(*victim, {_damage}, _duration, fire);
}

}  // namespace redoubt
