/*
 * Handles taps on an obstacle and its destruction. A tap can hand it to the obstacle pointer;
 * destruction records it, closes the pointer, leaves build cells, signals the listeners and
 * returns it to its pool. One that is also a turret goes another way: taps do not mark it, and its
 * end is left to the turret menu.
 */
#include "level/board/obstacle_cell.h"

#include "app/pools/pool_object_manager.h"
#include "app/toasts/toast_manager.h"
#include "combat/cell_menus/turret_cell_context_menu.h"
#include "combat/turrets/turret_cell.h"
#include "engine/audio/sound_source.h"
#include "level/board/board_taps.h"
#include "level/board/empty_cell.h"
#include "level/clock/tickmanager.h"
#include "level/markers/obstacle_pointer.h"
#include "level/match/level_manager.h"
#include "level/obstacles/boss_obstacle.h"
#include "level/obstacles/chain_obstacle.h"
#include "level/save_wave/wave_state_manager.h"

namespace redoubt {
namespace {

constexpr float kExplosionScale = 0.8f;

void Explode(Vec2 centre, bool silently) {
    const Ref<Object> explosion = PoolObjectManager::GetObject(PoolIds::TILE_EXPLOSION_01, centre);
    if (!explosion) return;
    explosion->SetLocalRotation(0);
    explosion->SetLocalScale(kExplosionScale);
    // The explosion still shows in a replay; only its sound is cut.
    if (const auto sound = explosion->Get<SoundSource>(); sound && silently) sound->Stop();
}

}  // namespace

REGISTER_COMPONENT(ObstacleCell);

void ObstacleCell::Describe(Fields& fields) {
    BaseCell::Describe(fields);
    FIELDS(ObstacleType, DoCreateEmptyCell, isHammerable);
}

void ObstacleCell::OnTap(const PointerEvent&) {
    if (!LevelManager::Instance) return;
    // While any chain obstacle is left, the boss cannot be chosen, and the player gets a toast
    // instead.
    if (Get<BossObstacle>() && !ChainObstacle::chainObstacles.empty()) {
        ToastManager::ShowLocalizedToast("TOAST_OBJECTIVE_BOSS");
        return;
    }
    if (!WasTapMeant() || BoardTaps::IsStoryPlaying() || Get<TurretCell>() || BoardTaps::CancelRepair()) return;
    if (ObstaclePointer::Instance) ObstaclePointer::Instance->Choose(this);
}

void ObstacleCell::Destroy(bool replay) {
    if (const Ref<TurretCell> turret = Get<TurretCell>()) {
        Explode(turret->Center(), replay);
        return TurretCellContextMenu::Expire(turret);
    }
    if (!replay && !Tickmanager::rollback) WaveStateManager::AddObstacle(Host().Name());
    if (const Ref<ObstaclePointer> pointer = ObstaclePointer::Instance) {
        pointer->Close(this);
        pointer->Close2(this);
    }
    if (DoCreateEmptyCell) LeaveEmptyCells(replay);
    OnObstacleDestroyed.Emit(Host());
    BackToPool();
}

void ObstacleCell::LeaveEmptyCells(bool silently) const {
    // The width is rounded up and used for both directions, so 1.5 gives a side of 2 and four
    // build cells, at offsets (0, 0), (0, 1), (1, 0) and (1, 1).
    const int side = static_cast<int>(std::ceil(Width()));
    for (int column = 0; column < side; ++column) {
        for (int row = 0; row < side; ++row) {
            const Vec2 corner = Position() + Vec2(column, row);
            EmptyCell::CreateAt(corner);
            Explode(corner + 0.5f, silently);
        }
    }
}

}  // namespace redoubt
