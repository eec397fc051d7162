#include <gtest/gtest.h>

#include "app/game/content_mode.h"
#include "app/game/game_manager.h"
#include "liveops/events/live_ops_data_manager.h"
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
        {R"(not a list)", 1},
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

}  // namespace
}  // namespace redoubt
