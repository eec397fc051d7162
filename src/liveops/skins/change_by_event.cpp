/*
 * Shows one object of a pair, the ordinary or the pixel-art one, by the skin of the current live
 * event. Select does the switching and leaves the decision to the virtual IsPixelLevel, which is
 * all that the second class replaces.
 */
#include "liveops/skins/change_by_event.h"

#include "app/game/game_manager.h"
#include "liveops/events/live_ops_data_manager.h"

namespace redoubt {

REGISTER_COMPONENT(ChangeByEvent);
REGISTER_COMPONENT(ChangeByEvent2);

namespace {

/// Outside live events there is no current event, and the ordinary look stands.
bool IsPixelArtDay() {
    // The event's data is read last, only once an event is known to be current and available.
    return GameManager::CurrentEventIndex() >= 0 && LiveOpsDataManager::isEventAvailable() &&
           LiveOpsDataManager::GetCurrentData().skin == TimedSalePackSkinType::PixelArtDay;
}

}  // namespace

void ChangeByEvent::Describe(Fields& fields) {
    FIELDS(normal, pixel);
}

void ChangeByEvent::Select() {
    normal->SetActive(false);
    pixel->SetActive(false);
    (IsPixelLevel() ? pixel : normal)->SetActive(true);
}

bool ChangeByEvent::IsPixelLevel() const {
    return GameManager::CurrentContentMode() == ContentMode::ConveyorBelt && IsPixelArtDay();
}

bool ChangeByEvent2::IsPixelLevel() const {
    return IsPixelArtDay();
}

}  // namespace redoubt
