/*
 * Flies a carrier through a small state machine: in, landed, leaving, back to the pool. `Setup`
 * works out the whole timetable in ticks from the seconds until the landing; `Tick` then changes
 * position, heading and altitude, and `FrameUpdate` just draws them. The end of the wave starts
 * the departure. `SetState` keeps the shared list of targets in step with the state, so state
 * changes have to go through it. A health component on the same object passes on damage and
 * reports the kill.
 */
#include "level/carriers/personnel_carrier_craft.h"

#include "app/pools/pool_manager.h"
#include "app/pools/pool_object_manager.h"
#include "app/utilities/utilities.h"
#include "engine/render/drawable.h"
#include "level/board/coming_into_sight.h"
#include "level/carriers/personnel_carrier.h"
#include "level/damage/base_damageable.h"
#include "level/enemies/enemy_manager.h"
#include "level/enemies/views/death_particle.h"
#include "level/waves/wave_spawner.h"
#include "records/level_layout.h"

namespace redoubt {
namespace {

constexpr float kLongestFlightSeconds = 7;
/// Of the landing and of the take-off.
constexpr float kLandingTicks = Utilities::ExactTicks(0.5f);
constexpr float kFlyingScale = 1.2f;
constexpr float kLandedShadow = 0.07f;
constexpr float kFlyingShadow = 0.5f;
/// One that had no way or no time to fly in must still get away.
constexpr float kLeastLeavingStep = Utilities::PerTick(2.0f);
constexpr float kArrival = 0.5f;

Vec2 MovedTowards(Vec2 from, Vec2 to, float step) {
    const float distance = glm::distance(from, to);
    // A step of 2 over a distance of 8 goes a quarter of the way. The test keeps it from
    // overshooting, and from dividing by 0 when it is already there.
    return distance <= step ? to : glm::mix(from, to, step / distance);
}

float TurnPerTick(float heading, Vec2 direction) {
    // The remainder picks the shorter way round: from 350 to 10 degrees it turns by 20, not by
    // -340. A zero direction has no angle, so there is no turn.
    return direction == Vec2(0) ? 0 : std::remainder(AngleOf(direction) - heading, 360.0f) / kLandingTicks;
}

int GetAttackValues(const Attack& attack) {
    // Four enemies worth 50 make the carrier worth 200.
    return EnemyManager::GetEnemyBaseData(attack.EnemyType).Value * attack.Count;
}

}  // namespace

/// A carrier's health. Shots that arrive after the landing do no harm: its troops are already out.
class PersonnelCarrierDamageable : public BaseDamageable {
public:
    void TakeDamage(float damage, bool dontPlayParticle, bool isPlayer1) override {
        if (Get<PersonnelCarrierCraft>()->IsActive()) BaseDamageable::TakeDamage(damage, dontPlayParticle, isPlayer1);
    }

private:
    void Destroy() override { Get<PersonnelCarrierCraft>()->Destroy(); }
};

REGISTER_COMPONENT(PersonnelCarrierCraft);
REGISTER_COMPONENT(PersonnelCarrierDamageable);

void PersonnelCarrierCraft::Describe(Fields& fields) {
    FIELDS(_radius, _killParticle, _graphic, _body, _shadow);
}

void PersonnelCarrierCraft::OnActivated() {
    FrameDependent::OnActivated();
    WaveSpawner::OnWaveEnded.Connect(Activation(), [this] { StartLeaving(); });
}

void PersonnelCarrierCraft::OnDeactivated() {
    FrameDependent::OnDeactivated();
    // Also takes it off the list of targets, so that nothing aims at a craft lying in the pool.
    SetState(State::None);
}

void PersonnelCarrierCraft::Setup(const PersonnelCarrierData& data, float time, const Attack& attack, int attackIndex) {
    _attackIndex = attackIndex;
    _startPos = data.StartPos;
    _currentPos = data.StartPos;
    _targetPos = data.TargetPos;
    _endPos = data.EndPos;
    _heading = AngleOf(_targetPos - _currentPos);
    _altitude = 1;

    // A landing due in 10 seconds means 3 of waiting and 7 of flight; one due in 4 sets off at
    // once.
    const float flightSeconds = std::min(time, kLongestFlightSeconds);
    _waitTickCount = Utilities::ExactTicks(time - flightSeconds);
    _allTickCount = Utilities::ExactTicks(flightSeconds);
    // The landing is part of the flight: of 4 seconds, 3.5 are cruise and the last half second is
    // spent over the landing place.
    const float cruiseTicks = _allTickCount - kLandingTicks;
    _moveUnit = cruiseTicks > 0 ? glm::distance(_currentPos, _targetPos) / cruiseTicks : 0;
    _rotUint = TurnPerTick(_heading, data.TargetUpAxis);
    // With no time left to cruise, it starts out already landed: at its target, turned the right
    // way and on the ground.
    if (cruiseTicks <= 0) {
        _heading += _rotUint * kLandingTicks;
        _currentPos = _targetPos;
        _altitude = 0;
    }

    Get<BaseDamageable>()->Value = GetAttackValues(attack);
    SetState(cruiseTicks > 0 ? State::FlyingIn : State::Landed);
    _graphic->SetActive(false);
    // Applies the new pose at once, as the pooled object may still have that of its last flight.
    FrameUpdate();
}

void PersonnelCarrierCraft::SetState(State state) {
    _state = state;
    // Erasing first means that a craft is listed at most once, and that leaving `FlyingIn` for
    // whatever state unlists it.
    std::erase_if(PersonnelCarrier::objs, [this](const auto& flying) { return flying.target.Get() == this; });
    if (state == State::FlyingIn) PersonnelCarrier::objs.push_back({this, _radius});
}

void PersonnelCarrierCraft::Tick() {
    // A wait of 3 skips three ticks and acts on the fourth; a wait of 0 acts on the first.
    if (--_waitTickCount >= 0) return;
    _graphic->SetActive(true);
    if (_state == State::FlyingIn) FlyIn();
    if (_state == State::Leaving) Leave();
}

void PersonnelCarrierCraft::FlyIn() {
    if (--_allTickCount > kLandingTicks) {
        _currentPos = MovedTowards(_currentPos, _targetPos, _moveUnit);
        return;
    }
    // Setting the exact target removes what rounding left over from the cruise steps.
    _currentPos = _targetPos;
    _heading += _rotUint;
    // With half of the landing ticks left, the altitude is 0.5. The floor of 0 covers a count that
    // is not whole and ends below zero.
    _altitude = std::max(_allTickCount / kLandingTicks, 0.0f);
    if (_allTickCount <= 0) SetState(State::Landed);
}

void PersonnelCarrierCraft::StartLeaving() {
    // A second call must not restart the turn halfway through.
    if (_state == State::Leaving) return;
    SetState(State::Leaving);
    _timer = 0;
    // Measured from where it is now, since the wave may end before it has reached its target.
    _rotUint = TurnPerTick(_heading, _endPos - _currentPos);
}

void PersonnelCarrierCraft::Leave() {
    // It rises straight up before it moves off. One that was still cruising is at altitude 1 and
    // skips this.
    if (_altitude < 1) {
        _altitude = std::min(_altitude + 1 / kLandingTicks, 1.0f);
        return;
    }
    if (static_cast<float>(++_timer) < kLandingTicks) _heading += _rotUint;
    _currentPos = MovedTowards(_currentPos, _endPos, std::max(_moveUnit, kLeastLeavingStep));
}

void PersonnelCarrierCraft::FrameUpdate() {
    SetPosition(_currentPos);
    _body->SetLocalRotation(_heading);
    // At altitude 0.5 the body is drawn at 1.1 times its size, and the shadow below it lies
    // halfway between its two offsets.
    _body->SetLocalScale(glm::mix(1.0f, kFlyingScale, _altitude));
    _shadow->SetLocalRotation(_heading);
    _shadow->SetLocalPosition({0, -glm::mix(kLandedShadow, kFlyingShadow, _altitude)});
    // It goes back to the pool a little short of where it flies to, so it is gone from sight by then.
    _graphic->SetAlpha(std::min(ComingIntoSight(glm::distance(_currentPos, _startPos)),
                                ComingIntoSight(glm::distance(_currentPos, _endPos) - kArrival)));
    // The state is tested too, so that a route that starts or lands near its end point does not
    // send the craft back early.
    if (_state == State::Leaving && glm::distance(_currentPos, _endPos) <= kArrival)
        PoolObjectManager::BackToPool(Host());
}

void PersonnelCarrierCraft::Destroy() {
    // The slot stored by `Setup` tells the spawner which attack of the wave to cancel. During
    // teardown there may be no spawner.
    if (WaveSpawner::Instance) WaveSpawner::Instance->PreventAttack(_attackIndex);
    PoolManager::Pop(_killParticle)->Play(_currentPos, _heading, _graphic->Layer());
    PoolObjectManager::BackToPool(Host());
}

}  // namespace redoubt
