/*
 * Keeps one button for each extra power and redraws their stocks when the refresh event fires.
 * `OnStart` fills the bar from the catalogue, and `ButtonOf` finds or makes a button, so later
 * requests for the same power share it.
 */
#include "combat/extra_powers/extra_power_ui.h"

#include <algorithm>

#include "app/events/event_keys.h"
#include "app/events/event_manager.h"
#include "combat/extra_powers/extra_power_base.h"
#include "combat/extra_powers/extra_power_info_so.h"
#include "combat/extra_powers/extra_power_manager.h"
#include "combat/extra_powers/extra_power_ui_item.h"
#include "combat/extra_powers/folding_bar.h"
#include "engine/assets/asset.h"
#include "engine/ui/scroll_view.h"
#include "level/match/level_manager.h"
#include "records/level_data.h"

namespace redoubt {

REGISTER_COMPONENT(ExtraPowerUi);

void ExtraPowerUi::Describe(Fields& fields) {
    FoldingBar::Describe(fields);
    FIELDS(_itemTemplate);
}

void ExtraPowerUi::OnCreated() {
    // The base class wires the toggle, so this call must stay.
    FoldingBar::OnCreated();
    Instance = this;
    EventManager::Subscribe(EventKeys::ON_EXTRA_POWERUP_REFRESH, this, &ExtraPowerUi::Refresh);
}

void ExtraPowerUi::OnStart() {
    // The buttons are made even if the next line hides the bar, so that a card can still find the
    // one for its power.
    for (const Asset<ExtraPowerInfoSO>& power : ExtraPowerManager::ExtraPowers()) ButtonOf(power);
    if (ExtraPowerBase::IsPlayedFromCards() || !LevelManager::Instance->Config->HasExtraPower) SetActive(false);
}

void ExtraPowerUi::FrameUpdate() {
    // Copied each frame to a static flag, so that other code can read it without holding the bar.
    // `OnDestroyed` clears it, or a drag could outlive the level.
    IsDraggingScrollView = _scrollView->IsDragged();
}

Ref<ExtraPowerUIItem> ExtraPowerUi::ButtonOf(Asset<ExtraPowerInfoSO> power) {
    const auto found = std::ranges::find(uiList, power, [](const auto& button) { return button->ExtraPowerInfo; });
    if (found != uiList.end()) return *found;
    // `init` runs once for each button, here, because it subscribes to events.
    uiList.push_back(_itemTemplate.Create(_container));
    uiList.back()->init(power);
    return uiList.back();
}

void ExtraPowerUi::Refresh() {
    for (const Ref<ExtraPowerUIItem>& button : uiList) button->Refresh();
}

}  // namespace redoubt
