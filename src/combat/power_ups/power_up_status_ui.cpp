/*
 * Fills the bar's buttons from the level's slots and lets other code reach them by power-up name.
 * OnStart calls Setup on each filled button, which names its host after the power-up, and the
 * lookups here depend on that name. A selected button asks for markers through Mark;
 * DestroyAllPathCells clears them and can unselect the buttons too. The paired getters and setters
 * copy one field of the buttons to a map by name and back.
 */
#include "combat/power_ups/power_up_status_ui.h"

#include <algorithm>
#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "app/screens/screen_ids.h"
#include "app/screens/ui_manager.h"
#include "base/numbers.h"
#include "base/ordered_map.h"
#include "combat/cell_menus/turret_trade.h"
#include "combat/markers/normal_power_pointer.h"
#include "combat/power_ups/power_up_base.h"
#include "combat/power_ups/power_up_so.h"
#include "combat/power_ups/power_up_timer.h"
#include "combat/power_ups/power_ups_manager.h"
#include "combat/power_ups/recharge_powerup_dialog.h"
#include "engine/assets/asset.h"
#include "engine/render/picture.h"
#include "level/board/base_cell.h"
#include "level/match/level_manager.h"
#include "records/level_data.h"
#include "records/power_up_id.h"
#include "records/powerup_info.h"

namespace redoubt {

REGISTER_COMPONENT(PowerUpStatusUI);

void PowerUpStatusUI::Describe(Fields& fields) {
    FIELDS(_powerUpTimers);
}

void PowerUpStatusUI::OnStart() {
    const std::vector<PowerupInfo>& slots = LevelManager::Instance->Config->PowerupsInfo;
    for (int slot = 0; slot < SizeOf(_powerUpTimers); ++slot) {
        const bool isFilled = IsIndexOf(slots, slot) && slots[slot].PowerupID != PowerUpID::None;
        // On a conveyor the buttons are hidden, yet filled ones are still set up and get their
        // names.
        _powerUpTimers[slot]->SetActive(isFilled && !TurretTrade::IsConveyor());
        if (isFilled) _powerUpTimers[slot]->Setup(slots[slot]);
    }
}

bool PowerUpStatusUI::IsPowerupAvailable(const std::string& name) {
    // The list holds both sides, so the opponent's power-up counts as well.
    return std::ranges::any_of(PowerUpBase::powerups, [&](const auto& each) { return each->myConfig->Name() == name; });
}

void PowerUpStatusUI::OpenRechargePowerup(const Picture& sprite, int token, std::function<void()> callback) {
    // RechargePrice truncates and can reach 0, as with 1 of 4 parts left at a base price of 1:
    // 0.25 becomes 0, and 1 is asked.
    UIManager::Open<RechargePowerupDialog>(ScreenIds::UIRechargePowerupDialog)
        ->Setup(sprite, std::max(token, 1), std::move(callback));
}

void PowerUpStatusUI::Mark(Ref<BaseCell> cell, int slot, bool isTutorial) {
    const Asset<PowerUpSO> config = PowerUpsManager::OfSlot(slot);
    // The list keeps the marker so that DestroyAllPathCells can remove it.
    const Ref<NormalPowerPointer> marker = _allNormalPowerPointers.emplace_back(config->NormalPowerPointer.Create());
    marker->Init(cell, slot, config->SmallImage, isTutorial);
}

void PowerUpStatusUI::IsPowerAvailable() {
    DestroyAllPathCells(false);
}

void PowerUpStatusUI::DestroyAllPathCells(bool dontTurnoff) {
    RemoveMarkers(_allNormalPowerPointers);
    if (dontTurnoff) return;
    for (const Ref<PowerUpTimer>& button : _powerUpTimers) {
        // TurnMeOff starts animations, so buttons that are not selected are left alone.
        if (button->IsPathCellsActivated) button->TurnMeOff();
    }
}

void PowerUpStatusUI::ResetTimer(const std::string& powerName) {
    for (const Ref<PowerUpTimer>& button : _powerUpTimers) {
        if (button->Host().Name() == powerName) button->ResetTime();
    }
}

void PowerUpStatusUI::RefreshButtons() {
    for (const Ref<PowerUpTimer>& button : _powerUpTimers) {
        // A refresh can announce a charge that was held back while a power-up of that name was on
        // the board.
        if (button->IsRunning()) button->Refresh();
    }
}

Ref<PowerUpTimer> PowerUpStatusUI::GetPowerupTimerByName(const std::string& name) const {
    const auto found = std::ranges::find(_powerUpTimers, name, [](const auto& each) { return each->Host().Name(); });
    return found != _powerUpTimers.end() ? *found : nullptr;
}

// The member pointer picks the field, so the getters share one loop. Buttons of empty slots are
// included under the names their hosts already had.
template <class T>
OrderedMap<std::string, T> PowerUpStatusUI::Collect(T PowerUpTimer::*field) const {
    OrderedMap<std::string, T> values;
    for (const Ref<PowerUpTimer>& button : _powerUpTimers) values.Set(button->Host().Name(), (*button).*field);
    return values;
}

// Just the field is written, with the button's present value as the fallback; neither Refresh nor
// ShowFace runs here.
template <class T>
void PowerUpStatusUI::Restore(T PowerUpTimer::*field, const OrderedMap<std::string, T>& values) {
    for (const Ref<PowerUpTimer>& button : _powerUpTimers) {
        (*button).*field = values.ValueOr(button->Host().Name(), (*button).*field);
    }
}

OrderedMap<std::string, float> PowerUpStatusUI::GetCurrentState() const {
    return Collect(&PowerUpTimer::CountDown);
}

void PowerUpStatusUI::SetCurrentState(const OrderedMap<std::string, float>& countDowns) {
    Restore(&PowerUpTimer::CountDown, countDowns);
}

OrderedMap<std::string, int> PowerUpStatusUI::GetRechargeCount() const {
    return Collect(&PowerUpTimer::RechargeUsedCount);
}

void PowerUpStatusUI::SetRechargeCount(const OrderedMap<std::string, int>& counts) {
    Restore(&PowerUpTimer::RechargeUsedCount, counts);
}

OrderedMap<std::string, bool> PowerUpStatusUI::GetAvailibility() const {
    return Collect(&PowerUpTimer::IsActive);
}

void PowerUpStatusUI::SetAvailibility(const OrderedMap<std::string, bool>& charged) {
    Restore(&PowerUpTimer::IsActive, charged);
}

}  // namespace redoubt
