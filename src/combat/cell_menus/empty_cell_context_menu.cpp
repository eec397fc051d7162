/*
 * Turns an empty cell into a turret. Init hands the level's turrets to the buttons, Open remembers
 * the cell and shows the ring, and a button's tap comes back through ShowPreview or CreateTurret.
 * CreateTurret also serves callers that never show the menu. It reads the shared `Cell`, which has
 * to stay set until the new turret has taken over the cell's tables and been recorded. The
 * placeholder, its button's second tap and the range rings appear and go together.
 */
#include "combat/cell_menus/empty_cell_context_menu.h"

#include "app/backend/backend_services_manager.h"
#include "app/pools/pool_object_manager.h"
#include "base/format.h"
#include "combat/cell_menus/empty_cell_context_menu_button.h"
#include "combat/cell_menus/turret_radius.h"
#include "combat/cell_menus/turret_trade.h"
#include "combat/turrets/turret_cell.h"
#include "combat/turrets/turret_data.h"
#include "combat/turrets/turret_pool.h"
#include "combat/turrets/turret_so.h"
#include "combat/upgrades/base_turret_upgrade.h"
#include "combat/upgrades/turret_so_extention.h"
#include "engine/audio/audio_manager.h"
#include "engine/scene/random.h"
#include "level/board/empty_cell.h"
#include "level/board/unique_name_setter.h"
#include "level/match/level_manager.h"
#include "level/match/opponent.h"
#include "level/save_wave/wave_state.h"
#include "level/save_wave/wave_state_manager.h"
#include "liveops/tutorials/tutorial_manager_v2.h"
#include "liveops/tutorials/tutorial_object_id.h"
#include "modes/endless/endless_gamemode_manager.h"
#include "records/level_data.h"

namespace redoubt {

namespace {

bool IsOnOpponentsHalf(const EmptyCell& cell) {
    // Without a networked duel there is no lockstep opponent, and no cell is refused.
    const Opponent::Lockstep* duel = Opponent::InLockstep();
    return duel && !duel->MayBuildAt(cell.x);
}

/// What the duel bot knows of a place: an empty cell's tables of its own side, or those of a turret that stands there.
void CopyBotTables(const auto& from, TurretCell& to) {
    to.shooterScore = from.shooterScore;
    to.sniperScore = from.sniperScore;
    to.sniperScoreInRange = from.sniperScoreInRange;
    to.mgRange = from.mgRange;
    to.cannonRange = from.cannonRange;
    to.mortarRange = from.mortarRange;
    to.tarRange = from.tarRange;
    to.sniperRange = from.sniperRange;
}

/// A lesson that points at a square goes on pointing at what was built on it.
void CopyTutorialID(const BaseCell& from, TurretCell& to) {
    const Ref<TutorialObjectID> mark = from.GetTutorialObjectID();
    // An unmarked cell writes kNone, so that a turret from the pool can't keep the id of an
    // earlier use.
    if (const Ref<TutorialObjectID> tag = to.GetTutorialObjectID()) tag->id = mark ? mark->id : TutorialObjectID::kNone;
}

// An empty cell holds tables for both sides, but a turret has room for one set, so the side is
// settled when it is built.
void CopyPlayerTables(const EmptyCell& from, TurretCell& to) {
    to.shooterScore = from.shooterScorePlayer;
    to.sniperScore = from.sniperScorePlayer;
    to.sniperScoreInRange = from.sniperScoreInRangePlayer;
    to.mgRange = from.mgRangePlayer;
    to.cannonRange = from.cannonRangePlayer;
    to.mortarRange = from.mortarRangePlayer;
    to.tarRange = from.tarRange;
    to.sniperRange = from.sniperRangePlayer;
}

}  // namespace

REGISTER_COMPONENT(EmptyCellContextMenu);

void EmptyCellContextMenu::Describe(Fields& fields) {
    BaseContextMenu::Describe(fields);
    FIELDS(_buttons);
}

void EmptyCellContextMenu::Init() {
    const std::vector<LimitationInfo>& offered = LevelManager::Instance->Config->Turrets;
    for (size_t slot = 0; slot < _buttons.size(); ++slot) {
        // With four turrets offered and six buttons, slots 4 and 5 get None. Turrets beyond the
        // last button get no slot.
        _buttons[slot]->Setup(slot < offered.size() ? offered[slot].TurretID : TurretID::None);
    }
}

void EmptyCellContextMenu::Open(Ref<EmptyCell> cell) {
    if (EndlessGamemodeManager::RefuseAtCap()) return;
    AudioManager::Play(Random::Looks().Range(0, 2) == 0 ? "Select Context 1" : "Select Context 2", {.volume = 1});
    // The sound has already played by now, so a tap on the opponent's half is heard but opens
    // nothing.
    if (IsOnOpponentsHalf(*cell)) return;
    // The ring may still be open on another cell, whose preview would otherwise stay behind.
    ClearPreview();
    Cell = cell;
    ShowAt(cell->Center(), 0.8f);
}

void EmptyCellContextMenu::Close() {
    // An empty `Cell` is also what makes a button ignore a tap that comes after the closing.
    Cell = nullptr;
    BaseContextMenu::Close();
    ClearPreview();
}

void EmptyCellContextMenu::ShowPreview(EmptyCellContextMenuButton& button) {
    const TurretSO& turret = *button.Turret;
    currentVerify = button;
    // An ID named MG asks the pool for "MG_Placeholder".
    placeholder = PoolObjectManager::GetObject(Format("{0}_Placeholder", NameOf(turret.ID)), Cell->Center());

    TurretData numbers;
    if (TurretTrade::IsEndless()) {
        TurretSOExtention::LevelUpDataEndlessNoGarbage(turret, 0, numbers);
    } else {
        TurretSOExtention::LevelUpDataMainNoGarbage(turret, 0, numbers);
    }
    TurretRadius::Instance().Show(Cell->Center(), numbers.Radius, numbers.InnerRadius);
}

void EmptyCellContextMenu::ClearPreview() {
    // `currentVerify` tells whether a preview is up, so a repeated call does nothing. Both
    // references are emptied as they are used, so the placeholder goes back to the pool only once.
    if (!currentVerify) return;
    std::exchange(currentVerify, nullptr)->HideVerify();
    PoolObjectManager::BackToPool(std::exchange(placeholder, nullptr));
    TurretRadius::Instance().Hide();
}

Ref<TurretCell> EmptyCellContextMenu::CreateTurret(Asset<TurretSO> turret, const TurretOrder& order) {
    const Ref<TurretCell> replaced = order.extraPowerTurret;
    // A cell that is set must still be active, even when a turret is being replaced. Without a
    // cell, only a replacement can go on.
    if (Cell ? !Cell->IsActive() : !replaced) return nullptr;
    BackendServicesManager::LogToCrashReports("CreateTurret " + turret->Name());

    const Ref<TurretCell> built = TurretPool::GetOne(turret, replaced ? replaced->Center() : Cell->Center());
    if (!built) return nullptr;
    built->IsReadOnly = static_cast<bool>(replaced);
    built->Assign(turret, order.isPlayer1);

    CopyTutorialID(replaced ? static_cast<const BaseCell&>(*replaced) : *Cell, *built);
    if (replaced) {
        CopyBotTables(*replaced, *built);
    } else {
        // Only a new turret uses up the cell. The tables and the record are read from it, so it
        // goes back to the pool after them, and Finish follows because closing the menu empties
        // `Cell`.
        built->Create();
        order.isPlayer1 ? CopyPlayerTables(*Cell, *built) : CopyBotTables(*Cell, *built);
        if (!order.dontSave) Record(*built);
        // A price of 100 is paid as -100. `dontSave` alone prevents both the record and the
        // payment, while `changeMoney` set to false prevents only the payment.
        if (!order.dontSave && order.changeMoney) LevelManager::Instance->Pay(order.isPlayer1, -turret->Price);
        Cell->BackToPool();
        if (order.isPlayer1) Finish();
    }

    TutorialManagerV2::Notify(TutorialEvent::TurretPlaced);
    if (!replaced && TurretTrade::IsEndless() && EndlessGamemodeManager::Instance)
        EndlessGamemodeManager::Instance->ChangeTurretCount(1);
    return built;
}

void EmptyCellContextMenu::Record(TurretCell& turret) const {
    // The name is brought up to date before it is recorded, because later upgrades and sales are
    // reported under the turret's name.
    if (const Ref<UniqueNameSetter> namer = turret.Get<UniqueNameSetter>()) namer->UpdateName();
    WaveStateManager::AddCreatedTurret({.CellName = Cell->Host().Name(),
                                        .TemplateName = turret.upgrade->Turret->Name(),
                                        .TurretName = turret.upgrade->Host().Name()});
}

}  // namespace redoubt
