/*
 * Shows one level of the selected event and reports presses with its index; `Init` needs a
 * selected event, since `GetCurrentData` throws without one.
 */
#include "liveops/events/menu/level_item.h"

#include "engine/text/label.h"
#include "engine/ui/button.h"
#include "liveops/events/live_ops_data_manager.h"
#include "state/game_state_manager.h"

namespace redoubt {

REGISTER_COMPONENT(LevelItem);

void LevelItem::Describe(Fields& fields) {
    FIELDS(text, highlight, lockGo, btn);
}

void LevelItem::OnCreated() {
    btn->Clicked.Connect(this, [this] { Chosen.Emit(index); });
}

void LevelItem::Init(int levelIndex, const EventLevel& level) {
    index = levelIndex;
    data = level;
    text->SetKey("EVENT_LEVEL", index + 1);
    const LiveopsEvent2* record = GameStateManager::FindEvent(LiveOpsDataManager::GetCurrentData());
    // With one level passed, indexes 0 and 1 are open and 2 is locked. Without a record none
    // counts as passed, which leaves only the first open.
    SetLocked((record != nullptr ? record->PassedCount() : 0) < index);
}

void LevelItem::SetLocked(bool isLocked) {
    lockGo->SetActive(isLocked);
    text->SetActive(!isLocked);
    btn->SetInteractable(!isLocked);
}

}  // namespace redoubt
