#include "engine/animation/tween.h"
#include "engine/render/drawable.h"
#include "level/board/path_cell.h"
#include "level/board/waypoint.h"
#include "level/enemies/abilities/ability_data.h"
#include "level/enemies/drops/air_ship_drop.h"
#include "level/enemies/enemy_ecs.h"
#include "level/waves/wave_spawner.h"
#include "records/waypoint_data.h"

namespace redoubt {
namespace {

/// The first of equally near ones. Empty on a board without roads.
Ref<PathCell> NearestRoadCell(Vec2 point) {
    const auto& cells = PathCell::AvailableWayPointPaths;
    const auto nearest = std::ranges::min_element(
        cells, {}, [&](const Ref<PathCell>& cell) { return glm::distance(cell->Center(), point); });
    return nearest != cells.end() ? *nearest : nullptr;
}

}  // namespace

/// A soldier or a crate under a parachute: it glides to the nearest road, and there becomes an enemy.
class AirShipDropBase : public AirShipDrop {
public:
    bool Init(Vec2 positionStart, Vec2, const AirShipAbilityDataSO& data, const EnemyVar& airShip) override {
        const Ref<PathCell> road = NearestRoadCell(positionStart);
        const int path = road ? Waypoint::GetWayPointIndex(road->GetWayPoint()) : -1;
        if (!EnemyECS::IsWalkable(path)) return false;

        const int indexPoint = EnemyECS::GetPointIndex(path, road->IndexPoint());
        const Vec2 landing = WaypointData::GetClosestPointOnSegment(
            EnemyECS::GetPosition(indexPoint), EnemyECS::GetPosition(indexPoint - 1), road->Center());
        const auto& cargo = dynamic_cast<const AirShipAbilityDropDataSO&>(data);
        _cargo = {.indexWave = airShip.indexMiniWave,
                  .type = cargo.EnemyType,
                  .wayPointIndex = path,
                  .place = {{indexPoint, landing, static_cast<float>(cargo.priority)}}};
        // Counted now, so that the wave waits for it even if the ship is shot down meanwhile.
        if (WaveSpawner::Instance) WaveSpawner::Instance->IncreaseRemainingEnemy(1, airShip.indexMiniWave);

        Tween::CancelAll(_spriteObj);
        _spriteObj->SetAlpha(1);
        _landingParticle->SetActive(false);
        return AirShipDrop::Init(positionStart, landing, data, airShip);
    }

    void Describe(Fields& fields) override {
        AirShipDrop::Describe(fields);
        FIELDS(_spriteObj, _landingParticle, _durationFade);
    }

private:
    void Land() override {
        _landingParticle->SetPosition(_targetPos);
        _landingParticle->SetActive(true);
        Tween::Fade(_spriteObj, 0, _durationFade).With(Ease::InOutSine);
        EnemyECS::SpawnEnemy(_cargo);
    }

    /// The canopy and its load.
    Ref<SortingGroup> _spriteObj;
    Ref<Object> _landingParticle;
    float _durationFade = 0.2f;

    EnemySpawn _cargo;
};

REGISTER_COMPONENT(AirShipDropBase);

}  // namespace redoubt
