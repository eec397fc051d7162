#pragma once

#include "engine/animation/curve.h"
#include "level/clock/frame_dependent.h"

namespace redoubt {

class AirShipAbilityDataSO;
struct EnemyVar;

/// Something that an air ship lets fall. It glides to its target, acts once as it lands, and returns to the scene's
/// pool a little later. It needs nothing of the ship after the launch, so it lands even if that has been shot down.
class AirShipDrop : public FrameDependent {
public:
    /// Comes before its activation. False if there is nowhere to drop it.
    virtual bool Init(Vec2 positionStart, Vec2 targetPosition, const AirShipAbilityDataSO& data,
                      const EnemyVar& airShip);

    void Describe(Fields& fields) override;
    void Tick() override;
    void FrameUpdate() override;

protected:
    virtual void Land() = 0;
    /// With the number of ticks since the landing.
    virtual void TickLanded(int /*ticks*/) {}

    Vec2 _targetPos{};
    /// The falling thing, without its shadow.
    Ref<Object> _visualsTransform;

private:
    void Fly();

    Ref<Object> _sprite;
    Ref<Object> _spriteShadow;
    /// Over the share of the way that it has flown. The offset is how far its shadow lies below it.
    Curve _scaleCurve;
    Curve _scaleShadowCurve;
    Curve _rotationCurve;
    Curve _spriteOffsetCurve;
    int _despawnDelayInTicks = 0;

    Vec2 _pos{};
    /// Cells per second.
    float _speed = 0;
    float _totalDistance = 0;
    float _travelDistance = 0;
    bool _hasHitTarget = false;
    int _tikCounter = 0;
};

}  // namespace redoubt
