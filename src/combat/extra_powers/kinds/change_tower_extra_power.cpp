/*
 * Swaps a turret for one of another kind and brings the first one back when the time is up. ActOn
 * opens a dialog that stops the match clock and lists the substitutes; choosing one hides the
 * turret, builds the substitute and only then starts the countdown inherited from LastingEffect.
 * End reverses the swap. The same dialog object lives through both phases, told apart by whether a
 * temporary turret is set, so once a kind is chosen it must outlast the placing of the power.
 */
#include <algorithm>
#include <vector>

#include "app/scenes/level_scene_manager.h"
#include "combat/bullets/impact.h"
#include "combat/cell_menus/empty_cell_context_menu.h"
#include "combat/extra_powers/extra_power_base.h"
#include "combat/extra_powers/extra_power_info_so.h"
#include "combat/extra_powers/kinds/lasting_effect.h"
#include "combat/extra_powers/kinds/turret_extra_power.h"
#include "combat/turrets/shooter.h"
#include "combat/turrets/turret_cell.h"
#include "combat/turrets/turret_pool.h"
#include "combat/turrets/turret_so.h"
#include "combat/turrets/turrets_manager.h"
#include "combat/upgrades/base_turret_upgrade.h"
#include "engine/assets/asset.h"
#include "engine/assets/template.h"
#include "engine/render/camera.h"
#include "engine/render/screen.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "level/clock/tickmanager.h"
#include "level/match/level_manager.h"
#include "meta/hangar/hangar_config_so.h"
#include "meta/hangar/hangar_item_so.h"
#include "records/level_data.h"
#include "records/limitation_info.h"
#include "records/turret_id.h"

namespace redoubt {

namespace {

/// The level's other kinds that the hangar in force knows.
std::vector<Asset<TurretSO>> SubstitutesFor(const TurretSO& replaced) {
    const auto& hangar = LevelSceneManager::GetCurrentHangarInfo()->Turrets;
    std::vector<Asset<TurretSO>> kinds;
    for (const LimitationInfo& offered : LevelManager::Instance->Config->Turrets) {
        if (offered.TurretID == TurretID::None || offered.TurretID == replaced.ID) continue;
        const Asset<TurretSO> kind = TurretsManager::GetTurret(offered.TurretID);
        const auto isIt = [&](const EachHangarItem& item) { return item.Config->Name() == kind->Name(); };
        if (std::ranges::any_of(hangar, isIt)) kinds.push_back(kind);
    }
    return kinds;
}

/// Sets a turret up at the level of the one that it relieves, aiming the same way.
void Relieve(const TurretCell& leaving, TurretCell& coming, int level) {
    coming.Create();
    // Levels are climbed one by one after Create: level 2 means two calls of Upgrade.
    for (int reached = 0; reached < level; ++reached) coming.upgrade->Upgrade();
    if (leaving.shooter && coming.shooter) coming.shooter->q = leaving.shooter->q;
}

}  // namespace

/// Offers the substitutes beside a turret while the match stands still; then, unseen, times the swap.
class ChangeTowerExtraPowerDialog : public LastingEffect {
public:
    Signal<> Chosen;

    void Describe(Fields& fields) override { FIELDS(_graphic, _items, _puff); }

    void Init(TurretCell& turret, const ExtraPowerInfoSO& power) {
        _targetCell = turret;
        turret.IsReadOnly = true;
        // Speed 0 under this key holds the match; EndChoice must set the same key back to 1 on
        // every way out of the choice.
        Tickmanager::SetAdditionalPlaybackSpeed(kPauseKey, 0);
        const std::vector<Asset<TurretSO>> kinds = SubstitutesFor(*turret.upgrade->Turret);
        for (size_t i = 0; i < std::min(kinds.size(), _items.size()); ++i) {
            Object& item = _items[i]->Host();
            item.SetName(kinds[i]->Name());
            item.SetActive(true);
            item.Find("Icon")->Get<Image>()->SetPicture(kinds[i]->SmallImage);
            _items[i]->Clicked.Connect(this, [this, kind = kinds[i], &power] { OnSelectTurret(kind, power); });
        }
        _targetLife = turret.turretLogic->index;
        FrameUpdate();
    }

    bool IsSelected() const { return static_cast<bool>(_temporaryTurret); }

    void FrameUpdate() override {
        if (IsSelected()) return;
        const Vec2 beside = Camera::Main()->WorldToScreen(_targetCell->Center());
        // Keeps the panel 130 away from each edge: on a width of 1000, an x of 50 becomes 130 and
        // one of 950 becomes 870.
        _graphic->SetLocalPosition(glm::clamp(beside, Vec2(kEdgeMargin), Screen::Size() - kEdgeMargin));
    }

    void OnDeactivated() override {
        LastingEffect::OnDeactivated();
        // Closing without a choice must still release the turret and the clock; after a choice,
        // OnSelectTurret has already done so.
        if (!IsSelected()) EndChoice();
    }

    /// The level may end while the turret is hidden, and the pool takes back only what is active.
    void OnDestroyed() override {
        if (_isHiding && _targetCell) _targetCell->BackToPool();
    }

private:
    static constexpr const char* kPauseKey = "change-tower-extra-power-dialog";
    static constexpr float kEdgeMargin = 130;

    void EndChoice() {
        if (_targetCell) _targetCell->IsReadOnly = false;
        Tickmanager::SetAdditionalPlaybackSpeed(kPauseKey, 1);
    }

    void OnSelectTurret(Asset<TurretSO> kind, const ExtraPowerInfoSO& power) {
        // The pooled object may have left the board or been reused since Init. An inactive cell or
        // a different index reveals that, and the choice is called off before anything is swapped
        // or spent.
        if (!_targetCell->IsActive() || _targetCell->turretLogic->index != _targetLife) {
            return ExtraPowerBase::CancelActive();
        }
        // Saved before the turret is hidden and written back in End, so the time spent hidden does
        // not count against it.
        _secondsLeft = _targetCell->timer;
        _targetCell->PreventCreateEmptyCell();
        _targetCell->SetActive(false);
        _isHiding = true;
        EmptyCellContextMenu& menu = *EmptyCellContextMenu::Instance;
        menu.Finish();
        _temporaryTurret = menu.CreateTurret(kind, {.dontSave = true, .extraPowerTurret = _targetCell});
        Relieve(*_targetCell, *_temporaryTurret, _targetCell->upgrade->Level);
        _substituteLife = _temporaryTurret->turretLogic->index;
        _puff.Show(_targetCell->Center());
        EndChoice();
        _graphic->SetActive(false);
        // Tick ignored the dialog until now, so the time spent choosing costs none of the power's
        // Lifetime.
        Begin(power);
        // Emitted last: by now IsSelected is true, so DisableActiveExtraPower leaves the dialog
        // alive to time the swap.
        Chosen.Emit();
    }

    void End() override {
        // In a duel the substitute can be shot to pieces, and the place is lost with it.
        if (!_temporaryTurret->IsActive() || _temporaryTurret->turretLogic->index != _substituteLife) return;
        _targetCell->SetPosition(_temporaryTurret->Position());
        TurretPool::Remove(_temporaryTurret);
        _isHiding = false;
        _targetCell->SetActive(true);
        // The level argument is evaluated before Relieve calls Create, so the loop there climbs to
        // the level that the turret had until now.
        Relieve(*_temporaryTurret, *_targetCell, _targetCell->upgrade->Level);
        // Written after Relieve, so that its call of Create cannot leave another value here.
        _targetCell->timer = _secondsLeft;
        _puff.Show(_targetCell->Center());
    }

    Ref<Object> _graphic;
    std::vector<Ref<Button>> _items;
    Impact _puff;
    Ref<TurretCell> _targetCell;
    Ref<TurretCell> _temporaryTurret;
    // They tell these turrets from later ones made of the same pooled objects.
    int _targetLife = 0;
    int _substituteLife = 0;
    /// Of the replaced turret's own life.
    float _secondsLeft = 0;
    bool _isHiding = false;
};

/// Swaps a turret for another kind for a while. It is spent only when the kind is chosen.
class ChangeTowerExtraPower : public TurretExtraPower {
public:
    void Describe(Fields& fields) override { FIELDS(_changeTowerDialog); }

    void DisableActiveExtraPower() override {
        if (_dialog && !_dialog->IsSelected()) _dialog->Host().Destroy();
        TurretExtraPower::DisableActiveExtraPower();
    }

private:
    // No turret gets a marker while _dialog is set, which keeps two swaps of this power from
    // overlapping.
    bool Suits(const TurretCell& turret) const override { return !_dialog && !turret.IsAddWithVideo(); }

    void ActOn(TurretCell& turret) override {
        ClearPointersList();
        _dialog = _changeTowerDialog.Create();
        _dialog->Init(turret, Power());
        _dialog->Chosen.Connect(this, [this] { Spend(); });
    }

    Template<ChangeTowerExtraPowerDialog> _changeTowerDialog;
    Ref<ChangeTowerExtraPowerDialog> _dialog;
};

REGISTER_COMPONENT(ChangeTowerExtraPowerDialog);
REGISTER_COMPONENT(ChangeTowerExtraPower);

}  // namespace redoubt
