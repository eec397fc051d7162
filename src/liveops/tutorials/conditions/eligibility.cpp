/*
 * Decides whether configured requirements fit the present state of the game. Requirements hold
 * when one of their alternatives holds, and an alternative holds when all its active conditions
 * do. A condition finds the test for its type in a shared table, and the test's answer is compared
 * with the result the details require. The tests keep no state and read the game's managers and
 * static state afresh at each call. Initialise turns the textual settings into typed values and
 * belongs after loading and before any use of those values.
 */
#include "liveops/tutorials/conditions/eligibility.h"

#include <algorithm>
#include <compare>
#include <cstdio>
#include <map>
#include <memory>
#include <optional>

#include "app/game/game_manager.h"
#include "app/remote_config/game_remote_config.h"
#include "base/fields.h"
#include "base/numbers.h"
#include "base/strings.h"
#include "combat/turrets/turret_cell.h"
#include "level/match/level_manager.h"
#include "level/waves/wave_spawner.h"
#include "liveops/tutorials/tutorial_object_id.h"
#include "records/level_data.h"
#include "state/game_state_facade.h"
#include "state/game_state_manager.h"
#include "state/progress/game_progress_manager.h"

namespace redoubt {

namespace {

/// How the player's next level in a season compares to a level, both given from 1 as [season, level].
std::partial_ordering CompareNextLevel(const std::vector<int>& place) {
    // An incomplete place is unordered, which is neither equal, less nor greater, so each of the
    // level tests answers false for it.
    if (place.size() < 2) return std::partial_ordering::unordered;
    // The season becomes an index from 0 and the passed count becomes the next level. For [2, 5]
    // with 4 levels passed in the second season, 4 + 1 equals 5.
    return GameProgressManager::GetSeasonLevelPassedCount(place[0] - 1) + 1 <=> place[1];
}

/// How the number of a turret's levels that the hangar has unlocked compares to a number.
std::partial_ordering CompareUnlocked(const std::string& turret, int levels) {
    const Season* record = GameProgressManager::CurrentSeason();
    // A turret that the season's record lacks is not treated as having 0 levels: the result is
    // unordered, so both "at least" and "fewer than" fail.
    if (!record || !record->HangarTurrets.Contains(turret)) return std::partial_ordering::unordered;
    return GameProgressManager::GetHangerWeaponUnlockedLevel(turret) <=> levels;
}

// The count must be exceeded, not just reached: with [1, 3] the test holds from the fourth passed
// level on, and only while the current season is 1. The record is checked before its passed levels
// are counted.
bool HasPassedMore(const std::vector<int>& seasonAndCount) {
    return seasonAndCount.size() >= 2 && GameManager::CurrentSeason() == seasonAndCount[0] &&
           GameProgressManager::CurrentSeason() &&
           GameProgressManager::GetCurrentSeasonLevelPassedCount() > seasonAndCount[1];
}

// The wave index counts from 0, so in a level of 10 waves it must be 9. Without a spawner the
// answer is false, and the level manager is not touched.
bool IsLastWaveCleared() {
    const Ref<WaveSpawner> spawner = WaveSpawner::Instance;
    return spawner && spawner->RemainedEnemy() == 0 &&
           spawner->CurrentWaveIndex() + 1 == SizeOf(LevelManager::Instance->Config->Waves);
}

bool IsGroupSeen(const std::string& id) {
    return GameStateManager::State->SeenTutorials.IsGroupTutorialSeen(id);
}

// An object that is registered but hidden does not count as present.
bool IsInScene(const std::string& tutorialId) {
    const Ref<Object> object = TutorialObjectID::Find(tutorialId);
    return object && object->IsActiveInScene();
}

using Details = EligibilityConditionDetails;

/// One test of the game's state, of which each type has a single instance that holds nothing.
class EligibilityConditionBase {
public:
    virtual ~EligibilityConditionBase() = default;
    // Gives the plain answer of the test, before the required result is applied.
    virtual bool IsConditionValid(const IGameState& gameState, const Details& details) const = 0;

    // A RequiredResult of false turns the test round. This also turns round the false that a test
    // gives for lack of data: "money at least 100", required false, holds when no level is
    // running.
    bool IsValid(const IGameState& gameState, const Details& details) const {
        return IsConditionValid(gameState, details) == details.RequiredResult;
    }
};

// With RequiredResult false this one never holds, and the next one always does.
class AlwaysTrueCondition final : public EligibilityConditionBase {
    bool IsConditionValid(const IGameState&, const Details&) const override { return true; }
};

class AlwaysFalseCondition final : public EligibilityConditionBase {
    bool IsConditionValid(const IGameState&, const Details&) const override { return false; }
};

// Concerns the money in the running level's configuration; UserMoney asks GameManager instead.
// Outside a level it answers false.
class InGameMoneyCondition final : public EligibilityConditionBase {
    bool IsConditionValid(const IGameState&, const Details& details) const override {
        return LevelManager::Instance && LevelManager::Instance->Config->Money >= details.IntValue;
    }
};

// The health counter has to be exactly 0; at 1 the answer is still false.
class IsLastHealthCondition final : public EligibilityConditionBase {
    bool IsConditionValid(const IGameState&, const Details&) const override {
        return LevelManager::Instance && LevelManager::Instance->Config->Health == 0;
    }
};

class IsLastEnemyCondition final : public EligibilityConditionBase {
    bool IsConditionValid(const IGameState&, const Details&) const override { return IsLastWaveCleared(); }
};

// The number must match exactly, as in the wave and enemy tests below. For a value of 3, a fourth
// turret makes the condition false again.
class TurretCountCondition final : public EligibilityConditionBase {
    bool IsConditionValid(const IGameState&, const Details& details) const override {
        return SizeOf(TurretCell::AvailableTurrets) == details.IntValue;
    }
};

class CurrentWaveIndexCondition final : public EligibilityConditionBase {
    bool IsConditionValid(const IGameState&, const Details& details) const override {
        return GameStateFacade::CurrentWaveIndex == details.IntValue;
    }
};

// A value of 0 asks for a moment with no enemy alive, which can also occur between spawns.
class EnemyCountCondition final : public EligibilityConditionBase {
    bool IsConditionValid(const IGameState&, const Details& details) const override {
        return GameStateFacade::AliveEnemyCount == details.IntValue;
    }
};

// Looks only at whether spawning has ended; enemies of the wave may still be alive.
class WaveEndedCondition final : public EligibilityConditionBase {
    bool IsConditionValid(const IGameState&, const Details&) const override {
        return GameStateFacade::IsSpawnOfCurrentWaveEnded;
    }
};

// A fill of 1 is a full charge, and anything above it counts too.
class TeleportPowerUpReadyCondition final : public EligibilityConditionBase {
    bool IsConditionValid(const IGameState&, const Details&) const override {
        return GameStateFacade::TeleportPowerupFill >= 1;
    }
};

class TutorialObjectExistsCondition final : public EligibilityConditionBase {
    bool IsConditionValid(const IGameState&, const Details& details) const override {
        return IsInScene(details.StringValue);
    }
};

// Compares the level that GameManager holds as current, whereas the UserLevel tests work from the
// number of levels passed in a season.
class CurrentLevelCondition final : public EligibilityConditionBase {
    bool IsConditionValid(const IGameState&, const Details& details) const override {
        return GameManager::CurrentLevel == details.IntValue;
    }
};

// Uses the season's number, while the UserSeason tests use its index, so a value cannot simply be
// moved from one type to the other.
class CurrentSeasonCondition final : public EligibilityConditionBase {
    bool IsConditionValid(const IGameState&, const Details& details) const override {
        return GameManager::GetCurrentSeasonNumber() == details.IntValue;
    }
};

// The setting is the mode's name in any letter case; a name that matches no mode gives false and
// no error.
class GameModeCondition final : public EligibilityConditionBase {
    bool IsConditionValid(const IGameState&, const Details& details) const override {
        return EqualsIgnoringCase(NameOf(GameManager::CurrentContentMode()), details.StringValue);
    }
};

// Compares with MainMode, which is kept apart from the current content mode tested above.
class MainModeCondition final : public EligibilityConditionBase {
    bool IsConditionValid(const IGameState&, const Details& details) const override {
        return EqualsIgnoringCase(NameOf(GameManager::MainMode), details.StringValue);
    }
};

// Every listed group must have been seen; an empty list therefore holds at once.
class GroupTutorialSeenCondition final : public EligibilityConditionBase {
    bool IsConditionValid(const IGameState&, const Details& details) const override {
        return std::ranges::all_of(details.StringValues, IsGroupSeen);
    }
};

class LevelPassedCondition final : public EligibilityConditionBase {
    bool IsConditionValid(const IGameState&, const Details& details) const override {
        return HasPassedMore(details.IntValues);
    }
};

class UserSeasonCondition final : public EligibilityConditionBase {
    bool IsConditionValid(const IGameState&, const Details& details) const override {
        return GameManager::GetCurrentSeasonIndex() == details.IntValue;
    }
};

// In spite of the name, equality counts: a value of 2 holds at index 2 and above, and the next
// test with the same value covers 0 and 1.
class UserSeasonGreaterCondition final : public EligibilityConditionBase {
    bool IsConditionValid(const IGameState&, const Details& details) const override {
        return GameManager::GetCurrentSeasonIndex() >= details.IntValue;
    }
};

class UserSeasonLessCondition final : public EligibilityConditionBase {
    bool IsConditionValid(const IGameState&, const Details& details) const override {
        return GameManager::GetCurrentSeasonIndex() < details.IntValue;
    }
};

// Holds only while the given level is the next one to pass in its season; passing it ends the
// match.
class UserLevelCondition final : public EligibilityConditionBase {
    bool IsConditionValid(const IGameState&, const Details& details) const override {
        return std::is_eq(CompareNextLevel(details.IntValues));
    }
};

// Includes the level itself: [2, 5] holds once 4 levels of the second season are passed, and keeps
// holding as more are.
class UserLevelGreaterCondition final : public EligibilityConditionBase {
    bool IsConditionValid(const IGameState&, const Details& details) const override {
        return std::is_gteq(CompareNextLevel(details.IntValues));
    }
};

// This is the opposite of the test above only for a complete place. With fewer than two numbers
// both are false.
class UserLevelLessCondition final : public EligibilityConditionBase {
    bool IsConditionValid(const IGameState&, const Details& details) const override {
        return std::is_lt(CompareNextLevel(details.IntValues));
    }
};

// Holds from IntValue unlocked levels upward, provided that the season's record has the turret.
class HangarSniperUnlockCondition final : public EligibilityConditionBase {
    bool IsConditionValid(const IGameState&, const Details& details) const override {
        return std::is_gteq(CompareUnlocked("Sniper", details.IntValue));
    }
};

class HangarTimeWarpingUnlockCondition final : public EligibilityConditionBase {
    bool IsConditionValid(const IGameState&, const Details& details) const override {
        return std::is_gteq(CompareUnlocked("TimeWarping", details.IntValue));
    }
};

// Runs the other way from the two hangar tests above: it holds while fewer than IntValue levels
// are unlocked. The turret must still be in the record.
class HangarCannonUnlockCondition final : public EligibilityConditionBase {
    bool IsConditionValid(const IGameState&, const Details& details) const override {
        return std::is_lt(CompareUnlocked("Cannon", details.IntValue));
    }
};

class UserMoneyCondition final : public EligibilityConditionBase {
    bool IsConditionValid(const IGameState&, const Details& details) const override {
        return GameManager::GetMoney() >= details.IntValue;
    }
};

// The limit is included, as in the minimum test above, so a minimum of 100 and a maximum of 500 in
// one alternative accept both 100 and 500.
class MaxUserMoneyCondition final : public EligibilityConditionBase {
    bool IsConditionValid(const IGameState&, const Details& details) const override {
        return GameManager::GetMoney() <= details.IntValue;
    }
};

class UserTokenCondition final : public EligibilityConditionBase {
    bool IsConditionValid(const IGameState&, const Details& details) const override {
        return GameManager::GetToken() >= details.IntValue;
    }
};

// This and the three tests after it only pass on a remote configuration switch; of the details,
// RequiredResult alone affects them.
class NewTutorialBranchCondition final : public EligibilityConditionBase {
    bool IsConditionValid(const IGameState&, const Details&) const override {
        return GameRemoteConfig::IsTutorialBranchNew();
    }
};

class NewStoreBranchCondition final : public EligibilityConditionBase {
    bool IsConditionValid(const IGameState&, const Details&) const override {
        return GameRemoteConfig::IsStoreBranchNew();
    }
};

class IsVerifyTurretCondition final : public EligibilityConditionBase {
    bool IsConditionValid(const IGameState&, const Details&) const override {
        return GameRemoteConfig::IsVerifyTurret();
    }
};

class IsTwoBtnSpeedCondition final : public EligibilityConditionBase {
    bool IsConditionValid(const IGameState&, const Details&) const override {
        return GameRemoteConfig::IsSeparateBtnSpeed();
    }
};

using ConditionMapping = std::map<EligibilityConditionType, std::unique_ptr<const EligibilityConditionBase>>;

/// `None` has no test, so a condition of that type never holds.
const ConditionMapping& ConditionsByType() {
    // Built at the first call and then kept for the life of the program, so the instances are
    // shared by all conditions of a type.
    static const ConditionMapping conditionMapping = [] {
        using Type = EligibilityConditionType;
        // Filled entry by entry because an initializer list would have to copy the unique
        // pointers. `emplace` keeps the first entry for a type and drops a second one.
        ConditionMapping mapping;
        mapping.emplace(Type::AlwaysTrue, std::make_unique<AlwaysTrueCondition>());
        mapping.emplace(Type::AlwaysFalse, std::make_unique<AlwaysFalseCondition>());
        mapping.emplace(Type::InGameMoney, std::make_unique<InGameMoneyCondition>());
        mapping.emplace(Type::IsLastHealth, std::make_unique<IsLastHealthCondition>());
        mapping.emplace(Type::IsLastEnemy, std::make_unique<IsLastEnemyCondition>());
        mapping.emplace(Type::TurretCount, std::make_unique<TurretCountCondition>());
        mapping.emplace(Type::CurrentWave, std::make_unique<CurrentWaveIndexCondition>());
        mapping.emplace(Type::EnemyCount, std::make_unique<EnemyCountCondition>());
        mapping.emplace(Type::WaveEnded, std::make_unique<WaveEndedCondition>());
        mapping.emplace(Type::TeleportPowerUpReady, std::make_unique<TeleportPowerUpReadyCondition>());
        mapping.emplace(Type::TutorialObjectExists, std::make_unique<TutorialObjectExistsCondition>());
        mapping.emplace(Type::CurrentLevel, std::make_unique<CurrentLevelCondition>());
        mapping.emplace(Type::CurrentSeason, std::make_unique<CurrentSeasonCondition>());
        mapping.emplace(Type::GameMode, std::make_unique<GameModeCondition>());
        mapping.emplace(Type::MainMode, std::make_unique<MainModeCondition>());
        mapping.emplace(Type::GroupTutorialSeen, std::make_unique<GroupTutorialSeenCondition>());
        mapping.emplace(Type::LevelPassed, std::make_unique<LevelPassedCondition>());
        mapping.emplace(Type::UserSeason, std::make_unique<UserSeasonCondition>());
        mapping.emplace(Type::UserSeasonGreater, std::make_unique<UserSeasonGreaterCondition>());
        mapping.emplace(Type::UserSeasonLess, std::make_unique<UserSeasonLessCondition>());
        mapping.emplace(Type::UserLevel, std::make_unique<UserLevelCondition>());
        mapping.emplace(Type::UserLevelGreater, std::make_unique<UserLevelGreaterCondition>());
        mapping.emplace(Type::UserLevelLess, std::make_unique<UserLevelLessCondition>());
        mapping.emplace(Type::HangarSniperUnlock, std::make_unique<HangarSniperUnlockCondition>());
        mapping.emplace(Type::HangarTimeWarpingUnlock, std::make_unique<HangarTimeWarpingUnlockCondition>());
        mapping.emplace(Type::HangarCannonUnlock, std::make_unique<HangarCannonUnlockCondition>());
        mapping.emplace(Type::UserMoney, std::make_unique<UserMoneyCondition>());
        mapping.emplace(Type::MaxUserMoney, std::make_unique<MaxUserMoneyCondition>());
        mapping.emplace(Type::UserToken, std::make_unique<UserTokenCondition>());
        mapping.emplace(Type::NewTutorialBranch, std::make_unique<NewTutorialBranchCondition>());
        mapping.emplace(Type::NewStoreBranch, std::make_unique<NewStoreBranchCondition>());
        mapping.emplace(Type::IsVerifyTurret, std::make_unique<IsVerifyTurretCondition>());
        mapping.emplace(Type::IsSeparateBtnSpeed, std::make_unique<IsTwoBtnSpeedCondition>());
        return mapping;
    }();
    return conditionMapping;
}

}  // namespace

// A type without an entry is false whatever RequiredResult says, since the comparison with it is
// never reached.
bool EligibilityCondition::IsValid() const {
    const auto found = ConditionsByType().find(Type);
    return found != ConditionsByType().end() && found->second->IsValid(GameStateFacade(), Details);
}

// Inactive conditions are passed over, so an alternative that is empty or has only inactive ones
// is eligible.
bool EligibilityRequirements::PossibleGameState::IsEligible() const {
    return std::ranges::all_of(Conditions, [](const auto& each) { return !each.IsActive || each.IsValid(); });
}

// One fitting alternative is enough. With no alternatives the answer is false, unlike an
// alternative with no conditions.
bool EligibilityRequirements::IsEligible() const {
    return std::ranges::any_of(PossibleGameStates, &PossibleGameState::IsEligible);
}

namespace {

/// "1.02:30:00" or "02:30" or "02:30:15": days, hours, minutes and seconds.
TimeSpan ParseTimeSpan(std::string_view text) {
    const auto span = [](int days, int hours, int minutes, int seconds) {
        return TimeSpan::FromDays(days) + TimeSpan::FromHours(hours) + TimeSpan::FromMinutes(minutes) +
               TimeSpan::FromSeconds(seconds);
    };
    // A form that fails part of the way has filled some numbers already, so each one that matches uses only its own.
    int days = 0, hours = 0, minutes = 0, seconds = 0;
    // Catches text after the last number: "02:30:15x" fills four values instead of three and is
    // refused. It also keeps "02:30:15" from passing as the two-part form.
    char rest = 0;
    // `sscanf` needs a terminating null, which a string view does not promise.
    const std::string copy(text);
    // "1.02:30:00" gives 1 day, 2 hours and 30 minutes.
    if (std::sscanf(copy.c_str(), "%d.%d:%d:%d", &days, &hours, &minutes, &seconds) == 4) {
        return span(days, hours, minutes, seconds);
    }
    // "02:30" has by now put 2 into days through the first form, which is why the shorter forms
    // pass a literal 0 for them.
    if (std::sscanf(copy.c_str(), "%d:%d:%d%c", &hours, &minutes, &seconds, &rest) == 3) {
        return span(0, hours, minutes, seconds);
    }
    if (std::sscanf(copy.c_str(), "%d:%d%c", &hours, &minutes, &rest) == 2) return span(0, hours, minutes, 0);
    return {};
}

// The patterns are tried in order and the first that fits wins. With slashes the month comes
// first, so "03/04/2024" is the 4th of March. Text that fits none gives a default date rather than
// an error.
DateTime ParseDate(std::string_view text) {
    for (const std::string_view pattern : {DateTime::kDefaultPattern, std::string_view("yyyy-MM-dd HH:mm:ss"),
                                           std::string_view("yyyy-MM-dd"), std::string_view("MM/dd/yyyy")}) {
        if (const std::optional<DateTime> date = DateTime::Parse(text, pattern)) return *date;
    }
    return {};
}

}  // namespace

// An empty text leaves the typed value as it was. An unknown match name also keeps the earlier
// value, but a time or date that cannot be read replaces it with the default one.
void EligibilityConditionDetails::Initialise() {
    if (!MatchRequirment.empty()) {
        MatchRequirmentEnum = ParseEnum<ConditionMatchRequirment>(MatchRequirment).value_or(MatchRequirmentEnum);
    }
    if (!TimeDifference.empty()) TimeSpanDifference = ParseTimeSpan(TimeDifference);
    if (!MinTime.empty()) MinDateTime = ParseDate(MinTime);
    if (!MaxTime.empty()) MaxDateTime = ParseDate(MaxTime);
}

bool EligibilityConditionDetails::AreMatchesValid(const std::vector<std::string>& values,
                                                  const std::function<bool(const std::string&)>& passes) const {
    // If two of three values pass, Any holds while All and Single do not. For an empty list only
    // All holds.
    switch (MatchRequirmentEnum) {
        case ConditionMatchRequirment::Any: return std::ranges::any_of(values, passes);
        case ConditionMatchRequirment::All: return std::ranges::all_of(values, passes);
        case ConditionMatchRequirment::Single: return std::ranges::count_if(values, passes) == 1;
    }
    // Reached only by a value outside the three named ones.
    return false;
}

// Inactive conditions are prepared as well, so IsActive matters only when eligibility is asked.
void EligibilityRequirements::PossibleGameState::Initialise() {
    for (EligibilityCondition& condition : Conditions) condition.Initialise();
}

void EligibilityRequirements::Initialise() {
    for (PossibleGameState& alternative : PossibleGameStates) alternative.Initialise();
}

// Lists both the texts and the typed values made from them, so a filled text takes the place of a
// typed value loaded beside it once Initialise runs.
void EligibilityConditionDetails::Describe(Fields& fields) {
    FIELDS(RequiredResult, IntValue, IntValues, StringValue, StringValues, MinValue, MaxValue, MinFloatValue,
           MaxFloatValue, MinDateTime, MaxDateTime, MatchRequirmentEnum, MatchRequirment, TimeDifference, MinTime,
           MaxTime, IncrementValue, BoolValue, FloatValue, RemoteConfigKey, RemoteConfigValue);
}

void EligibilityCondition::Describe(Fields& fields) {
    FIELDS(Type, IsActive, Details);
}

void EligibilityRequirements::PossibleGameState::Describe(Fields& fields) {
    FIELDS(Conditions);
}

void EligibilityRequirements::Describe(Fields& fields) {
    FIELDS(PossibleGameStates);
}

}  // namespace redoubt
