/*
 * Shows a standing turret's reach, and upgrades, sells or removes it. The operations work on the
 * shared `Cell`; since closing the menu empties it, those that finish early keep the turret in a
 * local first. A sale passes through Dismantle, which drops the saved record and plays the effect,
 * and then RemoveTurretReal, which frees the ground. In a networked duel, Upgrade, LoadUpgrade and
 * RemoveTurret send a message in place of changing the money and the turret themselves.
 */
#include "combat/cell_menus/turret_cell_context_menu.h"

#include "app/backend/backend_services_manager.h"
#include "app/remote_config/game_remote_config.h"
#include "app/utilities/utilities.h"
#include "combat/cell_menus/turret_radius.h"
#include "combat/cell_menus/turret_trade.h"
#include "combat/turrets/shooter.h"
#include "combat/turrets/turret_cell.h"
#include "combat/turrets/turret_pool.h"
#include "combat/turrets/turret_so.h"
#include "combat/upgrades/base_turret_upgrade.h"
#include "combat/upgrades/turret_so_extention.h"
#include "engine/text/label.h"
#include "engine/ui/button.h"
#include "level/board/empty_cell.h"
#include "level/board/obstacle_cell.h"
#include "level/markers/obstacle_pointer.h"
#include "level/match/level_manager.h"
#include "level/match/opponent.h"
#include "level/save_wave/wave_state_manager.h"
#include "modes/endless/endless_gamemode_manager.h"
#include "records/level_data.h"

namespace redoubt {

namespace {

void ChangeMoney(bool isPlayer1, int amount) {
    LevelManager::Instance->Pay(isPlayer1, amount);
}

// Only the other side's shooters count, and the edge of their range is included: one with a range
// of 3 reaches a turret exactly 3 away.
bool IsUnderFire(const TurretCell& turret) {
    return std::ranges::any_of(TurretCell::AvailableTurrets, [&](const Ref<TurretCell>& other) {
        return other->shooter && !other->shooter->Data().IsPlayer1 &&
               other->shooter->getRange() >= glm::distance(other->Center(), turret.Center());
    });
}

}  // namespace

REGISTER_COMPONENT(TurretCellContextMenu);

void TurretCellContextMenu::Describe(Fields& fields) {
    BaseContextMenu::Describe(fields);
    FIELDS(RemoveTxt, SellButoon, UpgradeButton, UpgradeAllButtonEndless, sellVerify, upgradeVerify,
           upgradeAllGoldEndlessVerify, turretDyingEffect, _upgradeEffect);
}

void TurretCellContextMenu::OnCreated() {
    Instance = this;
    TurretPool::RemovedTurret.Connect(this, &TurretCellContextMenu::OnTurretRemoved);
    UpgradeAllButtonEndless->SetActive(TurretTrade::IsEndless());
    SellButoon->SetActive(!TurretTrade::IsConveyor());
    BindTaps();
}

void TurretCellContextMenu::BindTaps() {
    // With two taps, a button only brings up its overlay, and the overlay acts. With one, the
    // button acts itself and the overlays get no handler. Upgrade is wrapped in a lambda because a
    // member pointer would lose its default argument.
    const bool asksTwice = GameRemoteConfig::IsVerifyTurret();
    if (asksTwice) {
        SellButoon->Clicked.Connect(this, &TurretCellContextMenu::SellVerify);
        UpgradeButton->Clicked.Connect(this, &TurretCellContextMenu::UpgradeVerify);
        UpgradeAllButtonEndless->Clicked.Connect(this, &TurretCellContextMenu::UpgradeAllVerify);
    }
    (asksTwice ? sellVerify : SellButoon)->Clicked.Connect(this, &TurretCellContextMenu::ButtonRemoveTurret);
    (asksTwice ? upgradeVerify : UpgradeButton)->Clicked.Connect(this, [this] { Upgrade(); });
    (asksTwice ? upgradeAllGoldEndlessVerify : UpgradeAllButtonEndless)
        ->Clicked.Connect(this, &TurretCellContextMenu::UpgradeAllGold);
}

Ref<TurretCell> TurretCellContextMenu::Selected() const {
    // This needs a `Cell`, so callers check for one first.
    return Cell->Get<TurretCell>();
}

void TurretCellContextMenu::Open(Ref<BaseTurretUpgrade> turret) {
    if (!turret->isClickable) return;
    Cell = turret;
    // An overlay left from the turret shown before would otherwise take the next tap as a
    // confirmation.
    ShowOnly(nullptr);
    ShowAt(turret->Position(), 0.7f);
    TurretRadius::Instance().Show(*turret);
    RemoveTxt->SetNumber(TurretTrade::RefundOf(*turret));
    setRemove();
}

void TurretCellContextMenu::Close() {
    // The build menu uses the same rings, so a menu that isn't open must leave them alone. This is
    // asked before the base class closes the menu.
    if (IsOpen()) HideRadius();
    Cell = nullptr;
    BaseContextMenu::Close();
}

void TurretCellContextMenu::HideRadius() {
    ShowOnly(nullptr);
    TurretRadius::Instance().Hide();
}

void TurretCellContextMenu::OnTurretRemoved() {
    // The turret on show may be the one that went. If it was another, its fire may have ended, so
    // the sale is judged again below.
    if (Cell && !Cell->IsRunning()) Finish();
    setRemove();
}

void TurretCellContextMenu::setRemove() {
    if (!Cell || !Opponent::Now().keepsTurretsUnderFire) return;
    const bool canBeSold = !IsUnderFire(*Selected());
    SellButoon->SetInteractable(canBeSold);
    RemoveTxt->SetActive(canBeSold);
    // The fire may begin after the first tap, so the overlay that would take the second one has to
    // go as well.
    if (!canBeSold) sellVerify->SetActive(false);
}

bool TurretCellContextMenu::isHaveMoney() const {
    return Cell && LevelManager::Instance->Config->Money >= Cell->Value;
}

int TurretCellContextMenu::AffordableUpgrades() const {
    return TurretTrade::AffordableUpgrades(LevelManager::Instance->Config->Money, Cell->Value, Cell->LevelsLeft());
}

void TurretCellContextMenu::Upgrade(bool dontSave) {
    if (!Cell) return;
    // Finish empties `Cell`, but the turret is still needed after it.
    const Ref<BaseTurretUpgrade> turret = Cell;
    BackendServicesManager::LogToCrashReports("UpgradeTurret " + turret->Turret->Name());
    // A turret with no levels left closes the menu. One that is too dear leaves it open, so that
    // the refusal can be seen on the button.
    if (turret->LevelsLeft() <= 0) return Finish();
    if (!isHaveMoney() && !TurretTrade::IsConveyor()) return _refusal.Play(UpgradeButton->Host());

    Finish();
    _upgradeEffect.Show(turret->Position());
    if (!dontSave) WaveStateManager::AddTurretUpgrade(turret->Host().Name());
    // In a networked duel the move pays for itself when it runs, as it does on the other side.
    if (Opponent::Lockstep* duel = Opponent::InLockstep())
        return duel->sendUpgradeMsg(turret->Get<TurretCell>()->index);
    // Paid before the upgrade, so the amount is the same `Value` that isHaveMoney compared.
    ChangeMoney(true, -turret->Value);
    turret->Upgrade();
}

void TurretCellContextMenu::LoadUpgrade(bool dontSave) {
    if (Cell && Cell->LevelsLeft() > 0) {
        if (!dontSave) WaveStateManager::AddTurretUpgrade(Cell->Host().Name());
        if (Opponent::Lockstep* duel = Opponent::InLockstep()) {
            duel->sendUpgradeMsg(Selected()->index);
        } else {
            Cell->Upgrade();
            // The turret's own side pays, since a replayed upgrade may belong to either.
            ChangeMoney(Selected()->isPlayer1, -Cell->Value);
        }
    }
    // This stands outside the condition, so that the cell set for the replay is let go even when
    // nothing was upgraded.
    Finish();
}

void TurretCellContextMenu::UpgradeEnemy() {
    // Money isn't tested here, so the caller has to do it. `Cell` stays set afterwards, as the
    // menu isn't finished.
    if (!Cell || Cell->LevelsLeft() <= 0) return;
    _upgradeEffect.Show(Cell->Position());
    ChangeMoney(false, -Cell->Value);
    Cell->Upgrade();
}

void TurretCellContextMenu::UpgradeAllGold() {
    if (!Cell) return;
    const Ref<BaseTurretUpgrade> turret = Cell;
    // Counted before Finish, because the count reads `Cell`.
    const int count = AffordableUpgrades();
    if (count == 0) return _refusal.Play(UpgradeAllButtonEndless->Host());

    Finish();
    _upgradeEffect.Show(turret->Position());
    // The whole sum is taken at once, at the `Value` before the first step: three upgrades at 50
    // cost 150.
    ChangeMoney(true, -turret->Value * count);
    for (int done = 0; done < count; ++done) turret->Upgrade();
}

void TurretCellContextMenu::ShowOnly(Ref<Button> overlay) {
    // A null overlay matches none of the three, so all are hidden. The second rings go too, as
    // they belong to the overlay that was up; a new preview must therefore be shown after this
    // call.
    for (const Ref<Button>& each : {sellVerify, upgradeVerify, upgradeAllGoldEndlessVerify})
        each->SetActive(each == overlay);
    TurretRadius::Instance2().Hide();
}

void TurretCellContextMenu::UpgradeVerify() {
    if (!Cell) return;
    ShowOnly(upgradeVerify);
    PreviewReach(1);
}

void TurretCellContextMenu::UpgradeAllVerify() {
    if (!Cell) return;
    ShowOnly(upgradeAllGoldEndlessVerify);
    PreviewReach(TurretTrade::IsEndless() ? AffordableUpgrades() : 1);
}

void TurretCellContextMenu::PreviewReach(int levelsUp) const {
    TurretData numbers;
    if (TurretTrade::IsEndless()) {
        // An endless level multiplies the numbers of the one before.
        numbers.copyFrom(Selected()->turretLogic->Data());
        // From level 4 with three levels to go, this applies levels 5, 6 and 7 in turn to the same
        // numbers.
        for (int step = 1; step <= levelsUp; ++step) {
            TurretSOExtention::LevelUpDataEndlessNoGarbage(*Cell->Turret, Cell->Level + step, numbers);
        }
    } else {
        // Here the target level is asked for directly: level 2 and one step up give level 3.
        TurretSOExtention::LevelUpDataMainNoGarbage(*Cell->Turret, Cell->Level + levelsUp, numbers);
    }
    TurretRadius::Instance2().Show(Cell->Position(), numbers.Radius, numbers.InnerRadius);
}

void TurretCellContextMenu::ButtonRemoveTurret() {
    // The sell button is hidden in this mode too.
    if (!TurretTrade::IsConveyor()) RemoveTurret(true);
}

void TurretCellContextMenu::RemoveTurret(bool isplayer1) {
    if (!Cell) return;
    const Ref<TurretCell> turret = Selected();
    if (isplayer1) Finish();
    // Emptied for either side before the turret leaves the board, so that OnTurretRemoved finds
    // nothing left to finish.
    Cell = nullptr;
    Dismantle(*turret);
    // The record and the effect are already dealt with; the refund and the removal are left to the
    // message.
    if (Opponent::Lockstep* duel = Opponent::InLockstep()) return duel->sendSellMsg(turret->index);
    ChangeMoney(isplayer1, TurretTrade::RefundOf(*turret->upgrade));
    RemoveTurretReal(turret);
}

void TurretCellContextMenu::Expire(Ref<TurretCell> turret) {
    // Without a menu there is no effect to play and no record is dropped, but the turret still
    // goes.
    if (Instance) Instance->Dismantle(*turret);
    RemoveTurretReal(turret);
}

void TurretCellContextMenu::Dismantle(const TurretCell& turret) {
    const std::string& name = turret.upgrade->Host().Name();
    BackendServicesManager::LogToCrashReports("RemoveTurret " + name);
    WaveStateManager::RemoveCreatedTurret(name);
    turretDyingEffect.Show(turret.Center());
}

void TurretCellContextMenu::RemoveTurretReal(Ref<TurretCell> turret) {
    // A turret can also be marked as a target, and both pointers must let go of it before it is
    // removed.
    if (const Ref<ObstacleCell> asTarget = turret->Get<ObstacleCell>()) {
        ObstaclePointer::Instance->Close(asTarget);
        ObstaclePointer::Instance->Close2(asTarget);
    }
    if (!turret->DontCreateEmptyCellOnDeath) {
        // Each square under the turret gets its own empty cell: a 2 by 2 turret with its pivot at
        // (3, 5) frees (3, 5), (3, 6), (4, 5) and (4, 6). The pivot is read while the turret still
        // stands.
        for (int x = 0; x < turret->Width(); ++x) {
            for (int y = 0; y < turret->Height(); ++y)
                EmptyCell::CreateAt(Utilities::Round(turret->Pivot() + Vec2(x, y)));
        }
    }
    TurretPool::Remove(turret);
    // The super tower and its guns, which have no menu, were never counted.
    if (turret->upgrade->isClickable && TurretTrade::IsEndless() && EndlessGamemodeManager::Instance)
        EndlessGamemodeManager::Instance->ChangeTurretCount(-1);
}

}  // namespace redoubt
