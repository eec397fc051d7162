#pragma once

#include "engine/assets/template.h"
#include "level/board/targetable.h"
#include "level/clock/frame_dependent.h"

namespace redoubt {

class DeathParticle;
class SortingGroup;
struct Attack;
struct PersonnelCarrierData;

/// A helicopter that brings one attack of a wave. It lands just as the attack is due and leaves when the wave ends.
/// Until it has landed it can be shot down, which pays for its whole cargo and cancels the attack.
class PersonnelCarrierCraft : public FrameDependent, public ITargetable {
public:
    enum class State { None, FlyingIn, Landed, Leaving };

    /// `time` is the seconds until the landing, and `attackIndex` the attack's place in its wave.
    void Setup(const PersonnelCarrierData& data, float time, const Attack& attack, int attackIndex);
    /// It has been shot down.
    void Destroy();

    Vec2 Center() const override { return _currentPos; }
    bool IsActive() const override { return _state == State::FlyingIn; }
    Object& SceneObject() const override { return Host(); }

    void Describe(Fields& fields) override;
    void OnActivated() override;
    void OnDeactivated() override;
    void Tick() override;
    void FrameUpdate() override;

private:
    /// It is a target for as long as it is flying in.
    void SetState(State state);
    void FlyIn();
    void StartLeaving();
    void Leave();

    float _radius = 0.5f;
    Template<DeathParticle> _killParticle;
    /// Hidden until it sets off.
    Ref<SortingGroup> _graphic;
    /// The parts that turn with it; the art faces right.
    Ref<Object> _body;
    Ref<Object> _shadow;

    State _state = State::None;
    int _attackIndex = 0;
    Vec2 _startPos{};
    Vec2 _currentPos{};
    Vec2 _targetPos{};
    Vec2 _endPos{};
    /// In degrees.
    float _heading = 0;
    /// From 0 on the ground to 1 in flight.
    float _altitude = 1;
    /// Ticks until it sets off, from then until it has landed, and since it began to fly away.
    float _waitTickCount = 0;
    float _allTickCount = 0;
    int _timer = 0;
    /// Per tick: the way it flies, and the degrees it turns as it lands or sets off again.
    float _moveUnit = 0;
    float _rotUint = 0;
};

}  // namespace redoubt
