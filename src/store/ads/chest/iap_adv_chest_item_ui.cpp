/*
 * Draws the advertisement chest's card from the counts in `AdChest`. `Init` rebuilds the marks and
 * sets the texts, buttons, door and bar in one pass. The card keeps no counts, so new progress
 * appears only when `Init` runs again.
 */
#include "store/ads/chest/iap_adv_chest_item_ui.h"

#include "app/localization/text_localizer.h"
#include "base/strings.h"
#include "engine/text/label.h"
#include "engine/ui/box.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "store/ads/chest/ad_chest.h"

namespace redoubt {

REGISTER_COMPONENT(IAPAdvChestItemUI);

namespace {

// With 2 watched, marks 1 and 2 are coloured and 3 is grey. A mark must have children with these
// three names, as they are used without a check.
void ShowMark(Object& mark, int number) {
    const bool isReached = number <= AdChest::Watched();
    mark.Find("Number")->Get<Label>()->SetNumber(number);
    mark.Find("Icon")->Get<Image>()->SetGreyscale(!isReached);
    mark.Find("Reached")->SetActive(isReached);
}

}  // namespace

void IAPAdvChestItemUI::Describe(Fields& fields) {
    FIELDS(detailText, claimText, claimOn, claimOff, glow, mask, chestDoor, openPos, closedPos, Timeline, _mark,
           lastTimelineItem);
}

void IAPAdvChestItemUI::OnCreated() {
    claimOn->Clicked.Connect(this, AdChest::Claim);
}

float IAPAdvChestItemUI::BarWidth(float filled) {
    // Half full gives 21 + 81 * 0.5 = 61.5. Values up to 0.01 give 0, and those from 0.99 give
    // 130.
    return filled <= 0.01f ? 0 : filled >= 0.99f ? 130 : 21 + 81 * filled;
}

void IAPAdvChestItemUI::Init() {
    ShowTimeline();
    const int watched = AdChest::Watched();
    const int needed = AdChest::Needed();
    const bool isClaimable = AdChest::IsClaimable();
    if (isClaimable) {
        detailText->SetKey("CLAIM_REWARD_MESSAGE");
    } else {
        // With 5 needed and 2 watched, `left` is 3 and takes the place of "000" in the localised
        // text.
        detailText->SetWording([left = needed - watched] {
            return Replace(TextLocalizer::GetStringFromMainTable("ADV_CHEST_MESSAGE"), "000", std::to_string(left));
        });
        claimText->SetKey("AD_CHEST_COUNT", watched, needed);
    }
    claimOn->SetActive(isClaimable);
    claimOff->SetActive(!isClaimable);
    glow->SetActive(isClaimable);
    chestDoor->SetLocalPosition(isClaimable ? openPos : closedPos);
    // A need of 0 with none watched counts as claimable, so the division by zero is not reached.
    mask->SetWidth(BarWidth(isClaimable ? 1 : static_cast<float>(watched) / static_cast<float>(needed)));
}

void IAPAdvChestItemUI::ShowTimeline() {
    for (const Ref<Object>& mark : Timeline->Children()) {
        // Marks of an earlier `Init` would otherwise pile up; the last item belongs to the card
        // and is reused.
        if (mark != lastTimelineItem) mark->Destroy();
    }
    for (int number = 1; number <= AdChest::Needed(); ++number) ShowMark(*_mark.Create(Timeline), number);
    lastTimelineItem->MoveToFront();
    ShowMark(*lastTimelineItem, AdChest::Needed());
}

}  // namespace redoubt
