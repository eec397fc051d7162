/*
 * Fills an event's card from its definition and reports a press of its button through `Chosen`,
 * with the index last given to `Init`.
 */
#include "liveops/events/menu/event_item.h"

#include "app/resources/asset_loader.h"
#include "app/utilities/reward_lists.h"
#include "base/format.h"
#include "engine/text/label.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "liveops/events/live_ops_data.h"

namespace redoubt {

REGISTER_COMPONENT(EventItem);

void EventItem::Describe(Fields& fields) {
    FIELDS(_title, _rewards, _cost, _poster, _lockCover, _comingSoon, _enter);
}

void EventItem::OnCreated() {
    _enter->Clicked.Connect(this, &EventItem::StartClick);
}

void EventItem::Init(const LiveOpsData& event, int index) {
    _index = index;
    std::string rewards;
    for (const TacticalReward& reward : event.showRewards) {
        // Rewards without a positive amount are left out: amounts of 50, 0 and 3 give two entries.
        if (reward.intParameter <= 0) continue;
        rewards += Format("<size=100%>{0}<size=50%>x{1} ", reward.intParameter, Utilities::typeToSprtieString(reward));
    }
    _rewards->SetText(rewards);
    _cost->SetText(Format("<size=100%>{0}x <size=120%><sprite=\"Battery\" index=0>", event.entranceFee));
    _title->SetKey(event.title);
    // Only an empty name falls back to the classic poster. A name that loads nothing leaves the
    // card's present picture.
    if (const Picture poster = AssetLoader::LoadSprite(event.spriteName.empty() ? "ClassicPoster" : event.spriteName))
        _poster->SetPicture(poster);
}

void EventItem::LockItem(bool comingSoon) {
    _lockCover->SetActive(true);
    // With its button hidden, a locked card can no longer be pressed to emit `Chosen`.
    _enter->SetActive(false);
    _comingSoon->SetActive(comingSoon);
}

}  // namespace redoubt
