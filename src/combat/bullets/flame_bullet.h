#pragma once

#include <vector>

#include "level/clock/frame_dependent.h"

namespace redoubt {

class BaseDamageable;
class Collider;
class Particles;
class PolygonCollider;
class ShooterFlame;
class SoundSource;

/// The cone of fire along the y axis of a flame thrower's head. It belongs to its turret and is active only while it
/// burns. It sets obstacles and carriers alight; enemies are burnt by the turret itself.
class FlameBullet : public FrameDependent {
public:
    static inline std::vector<Ref<FlameBullet>> flameBullets;

    bool isActive = false;
    /// The turret sets these at every shot: damage a second, and the ticks that a fire outlasts the cone.
    float _damage = 0;
    int _duration = 0;

    void activate();
    void deactive();

    /// Gives it the turret's whole reach again.
    void setRadiusToDefualt(bool changeCollider);
    /// Cuts the flames short of something that stands at that distance.
    void setRadius(float radius);
    void ChangeSize(float newRadius, bool changeCollider);

    void Describe(Fields& fields) override;
    void OnCreated() override;
    void OnActivated() override;
    void OnDeactivated() override;
    void Tick() override;

private:
    /// Found when first needed, because an upgrade may resize a cone that has never burnt.
    ShooterFlame& Thrower();
    void OnEntered(Collider& other);
    void OnExited(Collider& other);

    Ref<ShooterFlame> shooter;
    Ref<PolygonCollider> collider;
    /// Beside the cone and not below it, so that the last flames die down after it has gone out.
    Ref<Particles> ps;
    std::vector<Ref<Particles>> childPs;
    Ref<SoundSource> _audio;
    /// The least and the greatest speed of `ps` and then of each of `childPs`, for a cone of `baseRadius`.
    std::vector<Vec2> particleSpeeds;
    float baseRadius = 1.953125f;
    /// What stands in the cone, in order of entry.
    std::vector<Ref<BaseDamageable>> bd;
};

}  // namespace redoubt
