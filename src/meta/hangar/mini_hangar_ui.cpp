/*
 * Shows the purchase card of a single extra power and brings the bar's button up to date when the
 * screen closes. Init() must be called for each use, as it fills the card and remembers the
 * button.
 */
#include "meta/hangar/mini_hangar_ui.h"

#include "app/game/game_manager.h"
#include "app/resources/common_resource_manager.h"
#include "combat/extra_powers/extra_power_info_so.h"
#include "combat/extra_powers/extra_power_ui_item.h"
#include "engine/ui/button.h"
#include "meta/hangar/screen/hangar_extra_power_btn.h"
#include "modes/endless/endless_mode_so.h"

namespace redoubt {

REGISTER_COMPONENT(MiniHangarUi);

void MiniHangarUi::Describe(Fields& fields) {
    FIELDS(_hangarExtraPowerBtn, _closeButton);
}

void MiniHangarUi::OnCreated() {
    _closeButton->Clicked.Connect(this, &MiniHangarUi::Close);
}

void MiniHangarUi::Init(Ref<ExtraPowerUIItem> item) {
    _item = item;
    const Asset<ExtraPowerInfoSO> power = item->ExtraPowerInfo;
    // Only the endless mode has a configuration that names a card for the power; in other modes it
    // is not consulted and the card is given ItemType::None.
    const bool isEndless = GameManager::CurrentContentMode() == ContentMode::Endless;
    _hangarExtraPowerBtn->Setup(
        power, isEndless ? CommonResourceManager::EndlessConfig()->CardOf(power->Name()) : ItemType::None);
}

void MiniHangarUi::OnCloseStarted() {
    // The button is refreshed as closing starts, whether or not anything was bought. The test
    // covers a screen that has no button to refresh.
    if (_item) _item->Refresh();
}

}  // namespace redoubt
