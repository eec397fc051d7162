/*
 * Turns the end of a drop's flight into one stun of the turrets around the target, with a burst
 * and a frozen zone to show it. Init notes the settings and the ship's index, then hands over to
 * AirShipDrop, whose ticks lead to Land once and afterwards to TickLanded.
 */
#include "engine/animation/animator.h"
#include "engine/render/camera.h"
#include "engine/render/particles.h"
#include "level/clock/tickmanager.h"
#include "level/enemies/abilities/ability_data.h"
#include "level/enemies/abilities/turret_stun.h"
#include "level/enemies/drops/air_ship_drop.h"
#include "level/enemies/enemy_var.h"

namespace redoubt {

/// The bomb that freezes the turrets around where it lands.
class AirShipBomb : public AirShipDrop {
public:
    bool Init(Vec2 positionStart, Vec2 targetPosition, const AirShipAbilityDataSO& data,
              const EnemyVar& airShip) override {
        // Throws std::bad_cast for settings of another kind. Only their address is kept, so they
        // must outlive the drop.
        _data = &dynamic_cast<const BombFreezeAbilityDataSO&>(data);
        _fixedIndex = airShip.fixedIndex;
        _explosionTransform->SetActive(false);
        _explosionTransform->SetLocalScale(_data->radius);
        return AirShipDrop::Init(positionStart, targetPosition, data, airShip);
    }

    void Describe(Fields& fields) override {
        AirShipDrop::Describe(fields);
        FIELDS(_explosionTransform, _explosionParticleList, anime);
    }

private:
    static constexpr float INIT_PARTICLE_SIMULATION_SPEED = 0.7f;

    void Land() override {
        if (const Ref<Camera> camera = Camera::Main()) camera->Shake(2, 4, 0.3f, 0.3f);
        _visualsTransform->SetActive(false);
        _explosionTransform->SetPosition(_targetPos);
        _explosionTransform->SetActive(true);
        const auto pace = static_cast<float>(std::max(Tickmanager::PlaybackSpeed(), 1));
        for (const Ref<Particles>& particles : _explosionParticleList) {
            // A wider burst plays slower, a faster game quickens it: radius 2 at playback speed 3
            // gives 0.7 / 2 * 3 = 1.05.
            particles->SetPlaybackSpeed(INIT_PARTICLE_SIMULATION_SPEED / _data->radius * pace);
        }
        anime->SetFlag("Freeze", true);
        StunTurrets(_targetPos, _data->radius, _data->stunTime, _fixedIndex);
    }

    void TickLanded(int ticks) override {
        // The count rises by one from 1, so this holds at most once. A stunTime above
        // _despawnDelayInTicks + 1 would not be reached before the return to the pool.
        if (ticks == _data->stunTime) anime->SetFlag("Freeze", false);
    }

    /// The burst and the frozen zone, made for a radius of 1.
    Ref<Object> _explosionTransform;
    std::vector<Ref<Particles>> _explosionParticleList;
    /// Shows the zone while its flag "Freeze" is raised.
    Ref<Animator> anime;

    const BombFreezeAbilityDataSO* _data = nullptr;
    int _fixedIndex = 0;
};

REGISTER_COMPONENT(AirShipBomb);

}  // namespace redoubt
