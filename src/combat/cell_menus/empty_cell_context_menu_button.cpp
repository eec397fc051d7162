/*
 * Decides whether one kind of turret can be bought, shows that on its button and turns taps into a
 * purchase. Setup ties the button to its turret, and Refresh works out the lock and the money when
 * the button is shown or the money changes. Both taps pass through AcceptTap, which refreshes once
 * more before it answers.
 */
#include "combat/cell_menus/empty_cell_context_menu_button.h"

#include "app/remote_config/game_remote_config.h"
#include "combat/cell_menus/empty_cell_context_menu.h"
#include "combat/cell_menus/turret_trade.h"
#include "combat/turrets/turret_so.h"
#include "combat/turrets/turrets_manager.h"
#include "engine/audio/audio_manager.h"
#include "engine/text/label.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "level/board/empty_cell.h"
#include "level/match/level_manager.h"
#include "level/match/opponent.h"
#include "records/level_data.h"

namespace redoubt {

REGISTER_COMPONENT(EmptyCellContextMenuButton);

void EmptyCellContextMenuButton::Describe(Fields& fields) {
    FIELDS(_button, Sprite, LockSprite, Price, DisableCover, DisableCover2, Verify, soundEffectStringKey);
}

void EmptyCellContextMenuButton::Setup(TurretID id) {
    // An unused slot keeps its empty `Turret`, so IsAllowed is false and the button stays locked.
    if (id == TurretID::None) return;
    Turret = TurretsManager::GetTurret(id);
    Limitation = LevelManager::Instance->Config->GetTurretLimitation(Turret->Name());
    Host().SetName(Turret->Name());
    Sprite->SetPicture(Turret->ButtonImage);
    Price->SetNumber(Turret->Price);
    DisableCover2->SetNumber(Turret->Price);
}

void EmptyCellContextMenuButton::OnCreated() {
    using Self = EmptyCellContextMenuButton;
    // The setting is read once, here. With it, the first tap previews and `Verify` builds; without
    // it, the first tap builds.
    _button->Clicked.Connect(this, GameRemoteConfig::IsVerifyTurret() ? &Self::ShowVerify : &Self::CreateTurret);
    Verify->Clicked.Connect(this, &Self::CreateTurret);
    LevelManager::Instance->OnMoneyChanged.Connect(this, [this] {
        // A hidden button can skip this, since OnActivated refreshes it when it is shown.
        if (IsRunning()) Refresh();
    });
}

void EmptyCellContextMenuButton::OnActivated() {
    Refresh();
    HideVerify();
}

bool EmptyCellContextMenuButton::IsAllowed() const {
    return Turret && TurretTrade::IsOffered(Limitation) && !TurretTrade::IsAtCap(*Turret, Limitation);
}

void EmptyCellContextMenuButton::Refresh() {
    isLocked = !IsAllowed();
    // At a price of 100, money of 100 is enough. With 80, an unlocked button swaps its plain price
    // for the cover and the price on it; a locked one shows neither.
    IsHaveMoney = Turret && LevelManager::Instance->Config->Money >= Turret->Price;
    _button->SetInteractable(!isLocked);
    Sprite->SetActive(!isLocked);
    LockSprite->SetActive(isLocked);
    Price->SetActive(!isLocked && IsHaveMoney);
    DisableCover->SetActive(!isLocked && !IsHaveMoney);
    DisableCover2->SetActive(!isLocked && !IsHaveMoney);
}

bool EmptyCellContextMenuButton::AcceptTap() {
    if (!EmptyCellContextMenu::Instance->Cell) return false;
    Refresh();
    if (!isLocked && !IsHaveMoney) _refusal.Play(Host());
    return !isLocked && IsHaveMoney;
}

void EmptyCellContextMenuButton::ShowVerify() {
    // This comes before the tap is judged, so even a refused tap takes away the preview of another
    // button.
    EmptyCellContextMenu::Instance->ClearPreview();
    if (!AcceptTap()) return;
    Verify->SetActive(true);
    EmptyCellContextMenu::Instance->ShowPreview(*this);
}

void EmptyCellContextMenuButton::HideVerify() {
    Verify->SetActive(false);
}

void EmptyCellContextMenuButton::CreateTurret() {
    if (!AcceptTap()) return;
    EmptyCellContextMenu& menu = *EmptyCellContextMenu::Instance;
    if (Opponent::Lockstep* duel = Opponent::InLockstep()) {
        // Nothing is built or paid for here. The cell's coordinates must be read before Finish
        // empties `Cell`.
        duel->sendCreateMsg(Turret, menu.Cell->x, menu.Cell->y);
    } else {
        menu.CreateTurret(Turret);
    }
    menu.Finish();
    AudioManager::Play(soundEffectStringKey);
}

}  // namespace redoubt
