#pragma once

#include "combat/bullets/base_bullet.h"
#include "engine/animation/curve.h"

namespace redoubt {

class Animator;
class Particles;

/// A lobbed shell. It lands where its target stood at the launch, whatever has happened since, and hurts all around.
class MortarBullet : public BaseBullet {
public:
    static inline List mortarBullets;
    static void beforeSync() { AllBackToStack(mortarBullets); }

    MortarBullet() : BaseBullet(&mortarBullets) {}

    void BackToStack() override;

    void Describe(Fields& fields) override;
    void FrameUpdate() override;
    void Tick() override;

private:
    void Launch(const TurretData& data) override;
    void Explode();

    // Its look when it has come the fraction `t` of its way.
    float GetDeflectionAtTime(float t) const { return InFlight(_deflectionCurve, t, 0); }
    float GetScaleAtTime(float t) const { return InFlight(_scaleCurve, t, _initScale.x); }
    float GetAnimationSpeedAtTime(float t) const { return InFlight(_animationSpeedCurve, t, 0); }
    float Get3dRotationAtTime(float t) const { return InFlight(_3dRotationCurve, t, 0); }
    static float InFlight(const Curve& curve, float t, float otherwise);

    float _speed = 4;
    /// The shell and its shadow; the first swings out to the side, and its part turns along the arc.
    Ref<Object> _flight;
    Ref<Object> _visualsTransform;
    Ref<Object> _3dTransform;
    Ref<Animator> _animaor;
    Curve _scaleCurve;
    Curve _deflectionCurve;
    Curve _animationSpeedCurve;
    Curve _3dRotationCurve;
    /// What lingers after the flash of the hit, drawn for a range of one cell.
    Ref<Particles> _explosionParticle;
    int _despawnDelayInTicks = 60;

    Vec2 _targetPos{};
    Vec2 _startPos{};
    Vec2 _initScale{1, 1};
    float _totalDistance = 0;
    float _travelDistance = 0;
    float _explosionRange = 0;
    bool _hasHitTarget = false;
    /// Since the explosion.
    int _tikCounter = 0;
};

}  // namespace redoubt
