#pragma once

#include "combat/bullets/impact.h"
#include "engine/animation/curve.h"
#include "level/clock/frame_dependent.h"

namespace redoubt {

/// A bomb from its release until it has burst. It comes from the scene's `PoolManager` and goes back by itself.
class FallingBomb : public FrameDependent {
public:
    void Describe(Fields& fields) override;
    void Tick() override;

protected:
    /// From where it is. Its burst is drawn for that radius.
    void Release(Vec2 target, float radius);
    /// The share of its way that it has covered after so many ticks.
    virtual float ShareAfter(int ticks) const = 0;
    virtual void OnLanded() = 0;

    Vec2 _startPos{};
    Vec2 _targetPos{};
    float _radius = 0;

private:
    void Pose(float share);
    void Land();

    Ref<Object> _sprite;
    Ref<Object> _spriteShadow;
    // Over the share of the way.
    Curve _scaleCurve;
    Curve _spriteOffsetCurve;
    Curve _scaleShadowCurve;
    Curve _rotationCurve;
    Impact _explosion;
    int _tikCounter = 0;
};

class AirStrikeBomb : public FallingBomb {
public:
    /// `dropDuration` is in ticks.
    void Init(Vec2 pos, float dropDuration, float damage, float radius);

private:
    float ShareAfter(int ticks) const override { return static_cast<float>(ticks) / _dropDuration; }
    void OnLanded() override;

    float _dropDuration = 1;
    float _damage = 0;
};

class NukeBomb : public FallingBomb {
public:
    /// `speed` is in cells a second.
    void Init(Vec2 pos, float speed, float radius);
    /// Of this flight; it is emptied when the bomb lands.
    Signal<> OnHit;

private:
    float ShareAfter(int ticks) const override;
    void OnLanded() override;

    float _speed = 1;
};

/// The jolt of a bomb.
void ShakeBoard();

}  // namespace redoubt
