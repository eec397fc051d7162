/*
 * Drives the menu around a road cell and places the power-up that is tapped there. Init hands the
 * level's slots to the buttons, Open reads their charge from the bar, and a tap on a charged
 * button goes through Create, which restarts the bar's timer and places the power-up on `Cell`.
 * The charge itself lives in the bar's PowerUpTimer; a button here keeps just a copy, brought up
 * to date by the charge event or by ReadCharge.
 */
#include "combat/power_ups/power_up_context_menu.h"

#include <algorithm>
#include <vector>

#include "app/events/event_keys.h"
#include "app/events/event_manager.h"
#include "combat/cell_menus/base_context_menu.h"
#include "combat/power_ups/power_up_base.h"
#include "combat/power_ups/power_up_so.h"
#include "combat/power_ups/power_up_status_ui.h"
#include "combat/power_ups/power_up_timer.h"
#include "combat/power_ups/power_ups_manager.h"
#include "engine/assets/asset.h"
#include "engine/audio/audio_manager.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "level/board/path_cell.h"
#include "level/match/level_manager.h"
#include "records/level_data.h"
#include "records/power_up_id.h"
#include "records/powerup_info.h"
#include "state/progress/game_progress_manager.h"

namespace redoubt {

REGISTER_COMPONENT(PowerUpContextMenuBtn);
REGISTER_COMPONENT(PowerUpContextMenu);

void PowerUpContextMenuBtn::Describe(Fields& fields) {
    FIELDS(_btn, _icon, _lockImg, _disableCover);
}

void PowerUpContextMenuBtn::Setup(Asset<PowerUpSO> config) {
    _config = config;
    Host().SetName(config->Name());
    _icon->SetPicture(config->BtnImage);
    const bool isLocked = GameProgressManager::GetHangarPowerUpUpgrades(config->Name()) == 0;
    _lockImg->SetActive(isLocked);
    _icon->SetActive(!isLocked);
    // Needs the lock image set first, since IsAvailable reads the lock from it.
    ShowCharge(false);
    // A locked button gets no tap handler and does not listen for the charge.
    if (isLocked) return;
    _btn->Clicked.Connect(this, &PowerUpContextMenuBtn::Act);
    EventManager::Subscribe(EventKeys::ON_POWER_UP_ACTIVATED, this, &PowerUpContextMenuBtn::OnPowerUpCharged);
}

Ref<PowerUpTimer> PowerUpContextMenuBtn::Timer() const {
    const Ref<PowerUpStatusUI> bar = PowerUpStatusUI::Instance;
    return _config && bar ? bar->GetPowerupTimerByName(_config->Name()) : nullptr;
}

void PowerUpContextMenuBtn::ReadCharge() {
    const Ref<PowerUpTimer> timer = Timer();
    ShowCharge(timer && timer->IsActive);
}

void PowerUpContextMenuBtn::OnPowerUpCharged(const std::string& name) {
    // The event carries the name of whichever power-up was charged, so the others are passed over.
    if (_config && name == _config->Name()) ShowCharge(true);
}

void PowerUpContextMenuBtn::ShowCharge(bool charged) {
    _isActive = charged && IsAvailable();
    _icon->SetGreyscale(!_isActive);
    // The cover means charging; a locked button shows its lock instead.
    _disableCover->SetActive(IsAvailable() && !_isActive);
}

void PowerUpContextMenuBtn::Act() {
    AudioManager::Play(_isActive ? "Buy sound" : "NooMoney");
    if (!_isActive) {
        if (const Ref<PowerUpTimer> timer = Timer()) timer->OnClicked();
        return;
    }
    // Greyed here because the player's path through Create does not read the charges again.
    ShowCharge(false);
    PowerUpContextMenu::Instance->Create(true, _config);
}

void PowerUpContextMenu::Describe(Fields& fields) {
    BaseContextMenu::Describe(fields);
    FIELDS(_btns);
}

void PowerUpContextMenu::Init() {
    const std::vector<PowerupInfo>& slots = LevelManager::Instance->Config->PowerupsInfo;
    for (size_t slot = 0; slot < std::min(slots.size(), _btns.size()); ++slot) {
        const PowerUpID id = slots[slot].PowerupID;
        // A button left without a config counts as unavailable and, in OffersRoads, as not meant
        // for roads.
        if (id != PowerUpID::None) _btns[slot]->Setup(PowerUpsManager::GetPowerUp(id));
    }
}

bool PowerUpContextMenu::OffersRoads() const {
    const auto onRoads = [](const Ref<PowerUpContextMenuBtn>& button) {
        return button->Config() && button->Config()->pointerType == PointerType::pathCell;
    };
    // One turret power-up or one empty slot among the two is enough to say no.
    return _btns.size() == 2 && std::ranges::all_of(_btns, onRoads) &&
           std::ranges::any_of(_btns, [](const auto& button) { return button->IsAvailable(); });
}

void PowerUpContextMenu::Open(Ref<PathCell> cell) {
    for (const Ref<PowerUpContextMenuBtn>& button : _btns) button->ReadCharge();
    ShowAt(cell->Center(), 0.7f);
    Cell = cell;
}

void PowerUpContextMenu::Close() {
    // Create does nothing once the cell is gone.
    Cell = nullptr;
    BaseContextMenu::Close();
}

void PowerUpContextMenu::Create(bool player1, Asset<PowerUpSO> config) {
    if (!Cell) return;
    PowerUpStatusUI::Instance->ResetTimer(config->Name());
    if (player1) {
        PowerupPool::PlaceForPlayer(config, Cell->Center());
        return Finish();
    }
    PowerupPool::Place(config, Cell->Center(), false);
    // The duel bot shares the charges, and the player may have the menu open.
    for (const Ref<PowerUpContextMenuBtn>& button : _btns) button->ReadCharge();
}

}  // namespace redoubt
