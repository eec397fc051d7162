/*
 * Passes a tap on the hot spot to the season's card, closes the screen, and three seconds later
 * clears the campaign panel's tutorial flag.
 */
#include "liveops/tutorials/season_tutorial.h"

#include "engine/ui/button.h"
#include "meta/campaign/season_item.h"
#include "meta/campaign/ui_campaign_panel.h"

namespace redoubt {

REGISTER_COMPONENT(SeasonTutorial);

namespace {
constexpr float kQuietSeconds = 3;
}

void SeasonTutorial::Describe(Fields& fields) {
    FIELDS(_hotSpot1);
}

void SeasonTutorial::OnCreated() {
    _hotSpot1->Clicked.Connect(this, &SeasonTutorial::HotSpot1_OnClick);
}

void SeasonTutorial::OnActivated() {
    IsActive = true;
    UICampaignPanel::LastSeasonIndex = -1;
}

void SeasonTutorial::HotSpot1_OnClick() {
    if (_seasonItem) _seasonItem->Click();
    Close();
    DisableAsync();
}

// Started directly, not through `WhileActive`, because the screen is already closing when the wait
// begins.
Task SeasonTutorial::DisableAsync() {
    co_await Seconds(kQuietSeconds);
    UICampaignPanel::tutorialCampainActive = false;
}

}  // namespace redoubt
