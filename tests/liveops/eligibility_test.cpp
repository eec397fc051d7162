#include "liveops/tutorials/conditions/eligibility.h"

#include <gtest/gtest.h>

#include "base/fields.h"
#include "state/game_state_manager.h"
#include "tests/support/test_game.h"

namespace redoubt {
namespace {

TEST(Eligibility, JudgesAPlayerWithTwoLevelsOutsideAMatch) {
    TestGame game;
    GameStateManager::State->Seasons.at(0).LevelStars = {3, 1};
    const std::pair<const char*, bool> cases[] = {
        {R"([])", false},
        {R"([{}])", true},
        {R"([{"Conditions": [{"Type": "AlwaysFalse"}]}, {"Conditions": [{"Type": "AlwaysTrue"}]}])", true},
        {R"([{"Conditions": [{"Type": "AlwaysTrue"}, {"Type": "AlwaysFalse"}]}])", false},
        {R"([{"Conditions": [{"Type": "AlwaysFalse", "IsActive": false}]}])", true},
        {R"([{"Conditions": [{"Type": "None", "Details": {"RequiredResult": false}}]}])", false},
        {R"([{"Conditions": [{"Type": "UserLevel", "Details": {"IntValues": [1, 3]}}]}])", true},
        {R"([{"Conditions": [{"Type": "UserLevelGreater", "Details": {"IntValues": [1, 3]}}]}])", true},
        {R"([{"Conditions": [{"Type": "UserLevelLess", "Details": {"IntValues": [1, 3]}}]}])", false},
        {R"([{"Conditions": [{"Type": "UserLevelLess"}]}])", false},
        {R"([{"Conditions": [{"Type": "LevelPassed"}]}])", false},
        {R"([{"Conditions": [{"Type": "IsLastEnemy"}]}])", false},
        {R"([{"Conditions": [{"Type": "IsLastHealth"}]}])", false},
        {R"([{"Conditions": [{"Type": "HangarCannonUnlock", "Details": {"IntValue": 2}}]}])", true},
        {R"([{"Conditions": [{"Type": "GameMode", "Details": {"StringValue": "main"}}]}])", true},
    };
    for (const auto& [alternatives, holds] : cases) {
        const Json rule = Json::Members{{"PossibleGameStates", Json::Parse(alternatives)}};
        EXPECT_EQ(FromJson<EligibilityRequirements>(rule).IsEligible(), holds) << alternatives;
    }
}

}  // namespace
}  // namespace redoubt
