/*
 * Runs a placed turret's life on the board, from registration to removal. OnActivated enters it in
 * `AvailableTurrets`, Assign then gives it side and configuration, and Create builds it;
 * OnDeactivated takes it out again. `lifeTime` and `timer` carry its limited life, which
 * FrameUpdate counts down only if IsTimed agrees. Cells are reused, so what one use has set must
 * be reset before the next.
 */
#include "combat/turrets/turret_cell.h"

#include "app/utilities/utilities.h"
#include "base/numbers.h"
#include "combat/cell_menus/turret_cell_context_menu.h"
#include "combat/cell_menus/turret_trade.h"
#include "combat/power_ups/repair_power_up.h"
#include "combat/turrets/radar.h"
#include "combat/turrets/shooter.h"
#include "combat/turrets/turret_so.h"
#include "combat/upgrades/base_turret_upgrade.h"
#include "engine/render/sprite.h"
#include "engine/scene/time.h"
#include "level/board/board_taps.h"
#include "level/board/obstacle_cell.h"
#include "level/clock/tickmanager.h"
#include "level/damage/obstacle_damageable.h"
#include "level/markers/obstacle_pointer.h"
#include "level/match/opponent.h"

namespace redoubt {
namespace {

constexpr float kVideoTurretSeconds = 180;

}  // namespace

REGISTER_COMPONENT(TurretCell);

bool TurretCell::TurretsContaints(Vec2 position) {
    return std::ranges::any_of(AvailableTurrets,
                               [&](const auto& turret) { return Utilities::isEqual(turret->Position(), position); });
}

void TurretCell::Assign(Asset<TurretSO> turret, bool forPlayer1) {
    turretLogic->Data().IsPlayer1 = isPlayer1 = forPlayer1;
    _opponentPad->SetActive(!forPlayer1);
    upgrade->Turret = turret;
    upgrade->isClickable = true;
    LifeTimes.clear();
    // Wipes what an earlier use left, and so any life given before Assign: AddWithVideo and
    // SetLife have to come after it.
    SetLife(-1);
    upgrade->Value = TurretTrade::IsEndless() ? turret->Price / 2 : turret->Price;
}

void TurretCell::Create() {
    upgrade->Init();
    turretLogic->OnBuilt();
    if (ObstaclePointer::Instance) ObstaclePointer::Instance->OnTurretBuilt(this);
}

void TurretCell::SetLife(float life) {
    lifeTime = timer = life;
    ShowLife();
}

// Raises both numbers, so that the bar stays true: 20 left of 60, plus 30, gives 50 of 90.
void TurretCell::AddLife(float life) {
    if (lifeTime < 0) return;
    lifeTime += life;
    timer += life;
}

void TurretCell::AddWithVideo() {
    _isAddWithVideo = true;
    SetLife(kVideoTurretSeconds);
}

bool TurretCell::DestroyObstacle(Ref<ObstacleCell> cell) {
    return cell && shooter && Overlaps(shooter->EnemyCategory, EnemyCategory::Simple) && shooter->DestroyObstacle(cell);
}

void TurretCell::DontDestroyObstacle() {
    if (shooter) shooter->DontDestroyObstacle();
}

void TurretCell::Describe(Fields& fields) {
    BaseCell::Describe(fields);
    FIELDS(upgrade, turretLogic, DontCreateEmptyCellOnDeath, _lifeBar, timerFill, _opponentPad);
}

void TurretCell::OnCreated() {
    shooter = Get<Shooter>();
    type = shooter ? TowerType::shooter : Get<Radar>() ? TowerType::radar : TowerType::timeWarping;
}

void TurretCell::OnActivated() {
    BaseCell::OnActivated();
    _isAddWithVideo = false;
    // Taken before the turret is added: with three standing it is 3.
    index = SizeOf(AvailableTurrets);
    AvailableTurrets.emplace_back(this);
    damagePerSecondPlayer1 = damagePerSecondPlayer2 = 0;
    SetLife(lifeTime);
    WhileActive(AnnounceNextFrame());
}

void TurretCell::FrameUpdate() {
    if (!IsTimed()) return;
    // At playback speed 2 a life of 180 is used up after 90 seconds of frame time.
    timer -= Time::Delta() * static_cast<float>(Tickmanager::PlaybackSpeed());
    ShowLife();
    if (timer <= 0) TurretCellContextMenu::Expire(this);
}

void TurretCell::OnDeactivated() {
    // Emitted while the turret is still listed, so listeners find it in `AvailableTurrets`.
    OnTurretDestroyed.Emit();
    std::erase(AvailableTurrets, Ref<TurretCell>(this));
    // The radar factor is otherwise only ever raised, so it would pass to the next use of this
    // cell.
    if (shooter) shooter->ResetAdditionalRadiusByRadar();
    if (Opponent::Instance && !isPlayer1) Opponent::Instance->OnTurretLeft(*this);
    _preventCreateEmptyCellWithChangeTowerExtraPower = false;
}

void TurretCell::OnTap(const PointerEvent&) {
    if (!BoardTaps::IsMatchRunning()) return;
    const Ref<RepairPowerUp> repair = RepairPowerUp::Instance;
    if (!repair || !repair->inUse) return Act();
    // While a repair is in use, a tap never opens the menu; on a turret without this component it
    // does nothing, and Done is not called.
    if (const Ref<ObstacleDamageable> health = Get<ObstacleDamageable>()) {
        health->Repair();
        repair->Done(true);
    }
}

bool TurretCell::IsTimed() const {
    // A lifetime alone does not count down: outside the conveyor modes it also needs the mark of a
    // video turret.
    return lifeTime > 0 && (_isAddWithVideo || TurretTrade::IsConveyor());
}

void TurretCell::ShowLife() {
    _lifeBar->SetActive(IsTimed());
    timerFill->SetFill(lifeTime > 0 ? Clamp01(timer / lifeTime) : 0);
}

Task TurretCell::AnnounceNextFrame() {
    co_await NextFrame();
    OnTurretCreated.Emit(this);
}

void TurretCell::Act() {
    if (WasTapMeant() && !isPlayer1 && Get<ObstacleCell>())
        return ObstaclePointer::Instance->Choose(Get<ObstacleCell>());
    if (!WasTapMeant() || !isPlayer1 || TurretTrade::IsConveyor() || _isAddWithVideo) return;
    if (TurretCellContextMenu::Instance) TurretCellContextMenu::Instance->Open(upgrade);
}

}  // namespace redoubt
