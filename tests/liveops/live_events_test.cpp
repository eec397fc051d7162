#include <regex>

#include <fmt/core.h>
#include <gtest/gtest.h>

#include "app/game/content_mode.h"
#include "app/game/game_manager.h"
#include "engine/text/label.h"
#include "engine/text/translations.h"
#include "engine/ui/image.h"
#include "liveops/events/live_ops_data_manager.h"
#include "liveops/events/liveops_event.h"
#include "liveops/events/menu/event_progression.h"
#include "meta/hangar/delivery/delivery.h"
#include "meta/hangar/upgrade_system.h"
#include "platform/desktop/device.h"
#include "state/game_state_manager.h"
#include "state/progress/game_progress_manager.h"
#include "tests/engine/test_stage.h"
#include "tests/support/test_game.h"

namespace redoubt {
namespace {

// New remote values rebuild the list while the player is inside an event; the event they are in must stay theirs.
TEST(LiveEvents, TheSelectedEventOutlivesEachNewList) {
    TestGame game;
    LiveOpsDataManager::Load(R"([{"eventId": 4, "levels": [{}]}, {"eventId": 6, "levels": [{}, {}]}])", "");
    GameManager::SetCurrentSeason(SeasonNumbers::kEvent);
    GameManager::SetCurrentEventIndex(1);

    const std::pair<const char*, int> lists[] = {
        {R"([{"eventId": 6, "levels": [{}, {}]}])", 0},
        {R"([{"eventId": 4, "levels": [{}]}])", 1},  // withdrawn, but still played
        {R"([{"eventId": 9, "levels": [{}]}, {"eventId": 6, "levels": [{}, {}, {}]}])", 1},
        {R"([{"eventId": 6, "levels": [{}]}])", 1},  // too few levels for where the player is
        {R"(not a list)", 1},                        // unreadable: the list stands
        {R"({"eventId": 6})", 0},                    // no list: none is on offer, but the player's stays
    };
    for (const auto& [list, position] : lists) {
        LiveOpsDataManager::Load(list, "");
        EXPECT_EQ(GameManager::CurrentEventIndex(), position) << list;
        EXPECT_EQ(LiveOpsDataManager::GetCurrentData().eventId, 6) << list;
    }

    GameManager::SetCurrentEventIndex(-1);
    LiveOpsDataManager::Load(R"([{"eventId": 6, "levels": [{}]}])", "");
    EXPECT_THROW(LiveOpsDataManager::GetCurrentData(), std::out_of_range);
}

void EnterEvent(int position) {
    GameManager::SetCurrentSeason(SeasonNumbers::kEvent);
    GameManager::SetCurrentEventIndex(position);
    GameStateManager::AddNewEvent();
}

// A delivery is keyed by the record's place among all the player's events, which stays when the remote list changes;
// so it reaches the hangar of the event it was ordered in, also after other events have come and gone.
TEST(LiveEvents, ADeliveryLandsInTheHangarOfItsOwnEvent) {
    TestGame game;
    LiveOpsDataManager::Load(R"([{"eventId": 4, "levels": [{}]}, {"eventId": 6, "levels": [{}]}])", "");
    EnterEvent(1);
    const Delivery delivery{GameProgressManager::CurrentSeasonString(), "MG", 0, 1};
    EXPECT_EQ(delivery.season, "event1");
    GameStateManager::State->DeliveryTimeStamps.Set(delivery.Key(), 0);

    LiveOpsDataManager::Load(R"([{"eventId": 9, "levels": [{}]}, {"eventId": 6, "levels": [{}]}])", "");
    EnterEvent(0);
    EXPECT_EQ(GameProgressManager::CurrentSeasonString(), "event2");
    const auto records = [] {
        const auto& events = GameStateManager::State->EventList;
        return std::vector<LiveopsEvent2>(events.begin(), events.end());
    };
    const std::vector<LiveopsEvent2> before = records();
    ASSERT_EQ(before.size(), 3);

    UpgradeSystem::CheckDeliveries();
    const std::vector<LiveopsEvent2> after = records();
    EXPECT_TRUE(GameStateManager::State->DeliveryTimeStamps.empty());
    for (int position = 0; position < 3; ++position) {
        const bool changed = ToJson(after[position]).Text() != ToJson(before[position]).Text();
        EXPECT_EQ(changed, after[position].index == 6) << "the record of event " << after[position].index;
    }

    LiveOpsDataManager::Load(R"([{"eventId": 6, "levels": [{}]}])", "");
    EnterEvent(0);
    EXPECT_EQ(GameProgressManager::CurrentSeasonString(), delivery.season);
}

// A level without milestones has nothing to count towards: an empty bar, no counter, and nothing paid.
TEST(LiveEvents, ALevelWithoutMilestonesShowsNoCounter) {
    TestGame game;
    const TestDocuments documents{{"sample", R"(
EventProgression: {template: events/milestone, fill: Bar/Fill, counter: Bar/Value}
children:
  Container: {Box: {size: [860, 190]}, Row: {spacing: 24}}
  Bar: {use: kit/progress_bar, with: {color: gold, text: "0", width: 790, height: 36}}
)"}};
    LiveOpsDataManager::Load(R"([{"eventId": 3, "levels": [{}, {"milestone": [{"count": 3}, {"count": 5}]}]}])", "");
    EnterEvent(0);
    LiveopsEvent2& record = *LiveOpsDataManager::CurrentRecord();
    record.lastCount = {7, 2};
    const Ref<EventProgression> progression = Template<EventProgression>::Load("sample").Create();
    const auto counter = [&] { return progression->Host().Find("Bar/Value")->Get<Label>()->Text(); };
    const auto fill = [&] { return progression->Host().Find("Bar/Fill")->Get<Image>()->GetFill(); };

    const std::vector<EventReward>& none = LiveOpsDataManager::GetCurrentData().levels[0].milestone;
    progression->Refresh(none, 0, EventObjectiveType::HiddenObject);
    EXPECT_EQ(counter(), "");
    EXPECT_EQ(fill(), 0);
    EXPECT_TRUE(progression->Host().Find("Container")->Children().empty());
    EXPECT_EQ(record.lastMilestoneAchieved, (std::vector{-1, -1}));

    progression->Refresh(LiveOpsDataManager::GetCurrentData().levels[1].milestone, 1, EventObjectiveType::None);
    EXPECT_EQ(counter(), "2/5");
    EXPECT_EQ(progression->Host().Find("Container")->Children().size(), 2);
}

// The menu's way into the events counts down in days, the word at half the numbers' size, until a day is left; then in
// hours, minutes and seconds.
TEST(LiveEvents, TheMenuCountsAnEventDownInDaysThenInHours) {
    TestGame game;
    const auto timer = [] {
        for (const Ref<Label>& label : Scene::FindAll<Label>()) {
            if (label->Host().Path().ends_with("LiveOpsPlace/Events/Clock/Timer")) return label->Text();
        }
        return std::string("none");
    };
    Translations::Select("en");
    const std::pair<int, const char*> lefts[] = {
        {2 * 86400 + 3 * 3600 + 4 * 60 + 30, R"(2<size=50%>days <size=100%>03:04:\d\d)"},
        {86400 - 1, R"(23:59:\d\d)"},
        {4 * 60 + 30, R"(00:04:\d\d)"},
    };
    for (const auto& [left, pattern] : lefts) {
        const int64_t now = Device::UtcNow().UnixSeconds();
        LiveOpsDataManager::Load(fmt::format(R"([{{"eventId": 4, "startTimeEncoded": {}, "durationEncoded": {},
                                                   "levels": [{{}}]}}])",
                                             now - 1, left + 1),
                                 "");
        TestGame::RunUntil([&] { return std::regex_match(timer(), std::regex(pattern)); }, 3);
    }
}

}  // namespace
}  // namespace redoubt
