/*
 * Checks how tutorial rules decide whether a player qualifies. A rule holds if one of its possible
 * game states holds, and a state holds if all its active conditions do. Rules are mostly read from
 * JSON, as the game receives them, and judged against the state of a TestGame. The last test
 * covers the texts inside the details, which Initialise() turns into times, dates and match modes,
 * and then the range and match checks that use them.
 */
#include "liveops/tutorials/conditions/eligibility.h"

#include <fmt/format.h>
#include <gtest/gtest.h>

#include "base/fields.h"
#include "liveops/tutorials/tutorial_actions.h"
#include "state/game_state_manager.h"
#include "tests/support/test_game.h"

namespace redoubt {
namespace {

TEST(Eligibility, JudgesAPlayerWithTwoLevelsOutsideAMatch) {
    TestGame game;
    // Stars in two levels make up the progress that the level conditions below are judged against.
    GameStateManager::State->Seasons.at(0).LevelStars = {3, 1};
    // An empty list offers no state and fails, while a state without conditions holds. An inactive
    // condition is passed over, so its AlwaysFalse does no harm. The pair [1, 3] holds for
    // UserLevel and UserLevelGreater but not for UserLevelLess, and without values UserLevelLess
    // fails too. The conditions on the last enemy and the last health fail because no match is
    // running.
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

    // A hangar test of a turret that the season's record does not hold fails both ways round.
    GameStateManager::State->Seasons.at(0).HangarTurrets = {};
    // The cannon held in the table above, so the record is emptied only after the table has run.
    for (const char* type : {"HangarSniperUnlock", "HangarTimeWarpingUnlock", "HangarCannonUnlock"}) {
        // Doubled braces come out of fmt as single ones, and the lone {} takes the type's name.
        const Json rule =
            Json::Parse(fmt::format(R"({{"PossibleGameStates": [{{"Conditions": [{{"Type": "{}"}}]}}]}})", type));
        EXPECT_FALSE(FromJson<EligibilityRequirements>(rule).IsEligible()) << type;
    }
    // Outside a match, the money that a lesson gives goes nowhere.
    TutorialActionListener::Act(TutorialAction::GiveInGameMoney300);
    // Nothing is expected of these two calls but that they return.
    TutorialActionListener::Act(TutorialAction::GiveInGameMoney200);
}

// Each type but `None` has its test, which its required result turns either way.
TEST(Eligibility, EveryTypeButNoneHasATest) {
    TestGame game;
    // The loop takes its types from the enumeration itself, so a newly added type is covered too.
    // Without a test of its own it would give the same answer twice and fail.
    for (const EligibilityConditionType type : ValuesOf<EligibilityConditionType>()) {
        EligibilityCondition condition{.Type = type};
        const bool holds = condition.IsValid();
        // Nothing but the required result changes between the two calls, so a working test must
        // turn its answer round. None stays false both times.
        condition.Details.RequiredResult = false;
        const bool holdsInverted = condition.IsValid();
        if (type == EligibilityConditionType::None) {
            EXPECT_FALSE(holds || holdsInverted);
        } else {
            EXPECT_NE(holds, holdsInverted) << NameOf(type);
        }
    }
}

TEST(Eligibility, ReadsTheHandWrittenFormsOfItsBoundsAndMatchesByTheirMode) {
    // The key "MatchRequirment" is spelled this way in the data. The first condition holds
    // readable texts except for MaxTime, the second unreadable ones.
    EligibilityRequirements rule =
        FromJson<EligibilityRequirements>(Json::Parse(R"({"PossibleGameStates": [{"Conditions": [
        {"Type": "AlwaysTrue", "Details": {"MatchRequirment": "Single", "TimeDifference": "1.02:30:00",
                                           "MinTime": "2025-01-06", "MaxTime": "not a date"}},
        {"Type": "AlwaysTrue", "Details": {"MatchRequirment": "Sometimes", "TimeDifference": "soon"}}]}]})"));
    // Reading the JSON fills in the texts; the typed fields checked below are set by this call.
    rule.Initialise();
    const EligibilityConditionDetails& read = rule.PossibleGameStates.at(0).Conditions.at(0).Details;
    EXPECT_EQ(read.MatchRequirmentEnum, ConditionMatchRequirment::Single);
    // One day is 24 hours, and 2:30 more makes 26.5.
    EXPECT_EQ(read.TimeSpanDifference, TimeSpan::FromHours(26.5));
    EXPECT_EQ(read.MinDateTime, DateTime(2025, 1, 6));
    // A text that cannot be read leaves its field at the default. An unknown match mode likewise
    // counts as Any, and an unreadable difference as zero.
    EXPECT_EQ(read.MaxDateTime, DateTime());
    const EligibilityConditionDetails& unread = rule.PossibleGameStates.at(0).Conditions.at(1).Details;
    EXPECT_EQ(unread.MatchRequirmentEnum, ConditionMatchRequirment::Any);
    EXPECT_EQ(unread.TimeSpanDifference, TimeSpan());

    // The days of the long form must not linger when a shorter form is what matches.
    for (const auto& [text, span] :
         {std::pair{"02:30", TimeSpan::FromMinutes(150)}, std::pair{"02:30:15", TimeSpan::FromSeconds(9015)}}) {
        EligibilityConditionDetails shorter{.TimeDifference = text};
        shorter.Initialise();
        EXPECT_EQ(shorter.TimeSpanDifference, span) << text;
    }

    EligibilityConditionDetails details = EligibilityConditionDetails::CreateDefault();
    // Default details leave the range open for whole numbers, fractions and dates alike.
    EXPECT_TRUE(details.IsInRange(INT_MIN) && details.IsInRange(1e30f) && details.IsInRange(DateTime(2025, 1, 6)));
    details.MinDateTime = DateTime(2025, 1, 6);
    // The lower bound is exclusive: the date that passed a moment ago fails once it is the minimum
    // itself.
    EXPECT_FALSE(details.IsInRange(DateTime(2025, 1, 6)));

    const std::vector<std::string> names = {"first-level", "base", "shop"};
    // "base" and "shop" have four letters and "first-level" has not. Two matches out of three
    // satisfy Any, but are too few for All and too many for Single.
    const auto isShort = [](const std::string& name) { return name.size() == 4; };
    const std::pair<ConditionMatchRequirment, bool> modes[] = {{ConditionMatchRequirment::Any, true},
                                                               {ConditionMatchRequirment::All, false},
                                                               {ConditionMatchRequirment::Single, false}};
    for (const auto& [mode, holds] : modes) {
        details.MatchRequirmentEnum = mode;
        EXPECT_EQ(details.AreMatchesValid(names, isShort), holds) << NameOf(mode);
    }
    details.MatchRequirmentEnum = ConditionMatchRequirment::All;
    // With no names there is none that fails, so All holds for an empty list.
    EXPECT_TRUE(details.AreMatchesValid({}, isShort));
}

}  // namespace
}  // namespace redoubt
