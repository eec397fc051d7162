#include "liveops/tutorials/conditions/eligibility.h"

#include <algorithm>
#include <cstdio>
#include <optional>

#include "app/game/game_manager.h"
#include "app/remote_config/game_remote_config.h"
#include "base/fields.h"
#include "base/numbers.h"
#include "base/strings.h"
#include "combat/turrets/turret_cell.h"
#include "level/data/level_data.h"
#include "level/match/level_manager.h"
#include "level/waves/wave_spawner.h"
#include "liveops/tutorials/tutorial_object_id.h"
#include "state/game_state_facade.h"
#include "state/game_state_manager.h"
#include "state/progress/game_progress_manager.h"

namespace redoubt {

namespace {

/// How the player's next level in a season compares to a level, both given from 1 as [season, level].
std::partial_ordering CompareNextLevel(const std::vector<int>& place) {
    if (place.size() < 2) return std::partial_ordering::unordered;
    return GameProgressManager::GetSeasonLevelPassedCount(place[0] - 1) + 1 <=> place[1];
}

/// How the number of a turret's levels that the hangar has unlocked compares to a number.
std::partial_ordering CompareUnlocked(const std::string& turret, int levels) {
    const Season* record = GameProgressManager::CurrentSeason();
    if (!record || !record->HangarTurrets.Contains(turret)) return std::partial_ordering::unordered;
    return GameProgressManager::GetHangerWeaponUnlockedLevel(turret) <=> levels;
}

bool HasPassedMore(const std::vector<int>& seasonAndCount) {
    return seasonAndCount.size() >= 2 && GameManager::CurrentSeason() == seasonAndCount[0] &&
           GameProgressManager::CurrentSeason() &&
           GameProgressManager::GetCurrentSeasonLevelPassedCount() > seasonAndCount[1];
}

bool IsLastWaveCleared() {
    const Ref<WaveSpawner> spawner = WaveSpawner::Instance;
    return spawner && spawner->RemainedEnemy() == 0 &&
           spawner->CurrentWaveIndex() + 1 == SizeOf(LevelManager::Instance->Config->Waves);
}

bool IsGroupSeen(const std::string& id) {
    return GameStateManager::State->SeenTutorials.IsGroupTutorialSeen(id);
}

bool IsInScene(const std::string& tutorialId) {
    const Ref<Object> object = TutorialObjectID::Find(tutorialId);
    return object && object->IsActiveInScene();
}

std::optional<bool> ResultOf(EligibilityConditionType type, const EligibilityConditionDetails& details) {
    using Type = EligibilityConditionType;
    const int value = details.IntValue;
    const Ref<LevelManager> level = LevelManager::Instance;
    switch (type) {
        case Type::None: break;
        case Type::AlwaysTrue: return true;
        case Type::AlwaysFalse: return false;

        case Type::InGameMoney: return level && level->Config->Money >= value;
        case Type::IsLastHealth: return level && level->Config->Health == 0;
        case Type::IsLastEnemy: return IsLastWaveCleared();
        case Type::TurretCount: return SizeOf(TurretCell::AvailableTurrets) == value;
        case Type::CurrentWave: return GameStateFacade::CurrentWaveIndex == value;
        case Type::EnemyCount: return GameStateFacade::AliveEnemyCount == value;
        case Type::WaveEnded: return GameStateFacade::IsSpawnOfCurrentWaveEnded;
        case Type::TeleportPowerUpReady: return GameStateFacade::TeleportPowerupFill >= 1;
        case Type::TutorialObjectExists: return IsInScene(details.StringValue);

        case Type::CurrentLevel: return GameManager::CurrentLevel == value;
        case Type::CurrentSeason: return GameManager::GetCurrentSeasonNumber() == value;
        case Type::GameMode: return EqualsIgnoringCase(NameOf(GameManager::CurrentContentMode()), details.StringValue);
        case Type::MainMode: return EqualsIgnoringCase(NameOf(GameManager::MainMode), details.StringValue);

        case Type::GroupTutorialSeen: return std::ranges::all_of(details.StringValues, IsGroupSeen);
        case Type::LevelPassed: return HasPassedMore(details.IntValues);
        case Type::UserSeason: return GameManager::GetCurrentSeasonIndex() == value;
        case Type::UserSeasonGreater: return GameManager::GetCurrentSeasonIndex() >= value;
        case Type::UserSeasonLess: return GameManager::GetCurrentSeasonIndex() < value;
        case Type::UserLevel: return CompareNextLevel(details.IntValues) == 0;
        case Type::UserLevelGreater: return CompareNextLevel(details.IntValues) >= 0;
        case Type::UserLevelLess: return CompareNextLevel(details.IntValues) < 0;
        case Type::HangarSniperUnlock: return CompareUnlocked("Sniper", value) >= 0;
        case Type::HangarTimeWarpingUnlock: return CompareUnlocked("TimeWarping", value) >= 0;
        case Type::HangarCannonUnlock: return CompareUnlocked("Cannon", value) < 0;
        case Type::UserMoney: return GameManager::GetMoney() >= value;
        case Type::MaxUserMoney: return GameManager::GetMoney() <= value;
        case Type::UserToken: return GameManager::GetToken() >= value;

        case Type::NewTutorialBranch: return GameRemoteConfig::IsTutorialBranchNew();
        case Type::NewStoreBranch: return GameRemoteConfig::IsStoreBranchNew();
        case Type::IsVerifyTurret: return GameRemoteConfig::IsVerifyTurret();
        case Type::IsSeparateBtnSpeed: return GameRemoteConfig::IsSeparateBtnSpeed();
    }
    return std::nullopt;
}

}  // namespace

bool EligibilityCondition::IsValid() const {
    return ResultOf(Type, Details) == Details.RequiredResult;
}

bool EligibilityRequirements::PossibleGameState::IsEligible() const {
    return std::ranges::all_of(Conditions, [](const auto& each) { return !each.IsActive || each.IsValid(); });
}

bool EligibilityRequirements::IsEligible() const {
    return std::ranges::any_of(PossibleGameStates, &PossibleGameState::IsEligible);
}

namespace {

/// "1.02:30:00" or "02:30" or "02:30:15": days, hours, minutes and seconds.
TimeSpan ParseTimeSpan(std::string_view text) {
    int days = 0, hours = 0, minutes = 0, seconds = 0;
    char dot = 0;
    const std::string copy(text);
    if (std::sscanf(copy.c_str(), "%d.%d:%d:%d", &days, &hours, &minutes, &seconds) == 4 ||
        std::sscanf(copy.c_str(), "%d:%d:%d%c", &hours, &minutes, &seconds, &dot) == 3 ||
        (seconds = 0, std::sscanf(copy.c_str(), "%d:%d%c", &hours, &minutes, &dot) == 2)) {
        return TimeSpan::FromDays(days) + TimeSpan::FromHours(hours) + TimeSpan::FromMinutes(minutes) +
               TimeSpan::FromSeconds(seconds);
    }
    return {};
}

DateTime ParseDate(std::string_view text) {
    for (const std::string_view pattern : {DateTime::kDefaultPattern, std::string_view("yyyy-MM-dd HH:mm:ss"),
                                           std::string_view("yyyy-MM-dd"), std::string_view("MM/dd/yyyy")}) {
        if (const std::optional<DateTime> date = DateTime::Parse(text, pattern)) return *date;
    }
    return {};
}

}  // namespace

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
    switch (MatchRequirmentEnum) {
        case ConditionMatchRequirment::Any: return std::ranges::any_of(values, passes);
        case ConditionMatchRequirment::All: return std::ranges::all_of(values, passes);
        case ConditionMatchRequirment::Single: return std::ranges::count_if(values, passes) == 1;
    }
    return false;
}

void EligibilityRequirements::PossibleGameState::Initialise() {
    for (EligibilityCondition& condition : Conditions) condition.Initialise();
}

void EligibilityRequirements::Initialise() {
    for (PossibleGameState& alternative : PossibleGameStates) alternative.Initialise();
}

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
