#pragma once

#include <climits>
#include <functional>
#include <limits>
#include <string>
#include <vector>

#include "base/date_time.h"
#include "base/named_enum.h"

namespace redoubt {

class Fields;

NAMED_ENUM(EligibilityConditionType, None, AlwaysTrue, AlwaysFalse, InGameMoney, TurretCount, CurrentLevel, CurrentWave,
           EnemyCount, WaveEnded, TeleportPowerUpReady, GroupTutorialSeen, LevelPassed, UserSeason, UserLevel,
           NewTutorialBranch, NewStoreBranch, UserSeasonGreater, UserLevelGreater, UserSeasonLess, UserLevelLess,
           HangarSniperUnlock, HangarTimeWarpingUnlock, UserMoney, UserToken, TutorialObjectExists, CurrentSeason,
           GameMode, MaxUserMoney, HangarCannonUnlock, IsLastEnemy, IsLastHealth, MainMode, IsVerifyTurret,
           IsSeparateBtnSpeed);

NAMED_ENUM(ConditionMatchRequirment, Any, All, Single);

/// A test's parameters; each type reads at most one of the values. The bounds and the match mode serve tests that
/// compare with a range or over a list; the texts are a hand-written form of them that `Initialise` reads.
struct EligibilityConditionDetails {
    using ConditionMatchRequirment = redoubt::ConditionMatchRequirment;

    /// False inverts the test.
    bool RequiredResult = true;
    int IntValue = 0;
    std::vector<int> IntValues;
    std::string StringValue;
    std::vector<std::string> StringValues;
    int MinValue = INT_MIN;
    int MaxValue = INT_MAX;
    float MinFloatValue = std::numeric_limits<float>::lowest();
    float MaxFloatValue = std::numeric_limits<float>::max();
    DateTime MinDateTime;
    DateTime MaxDateTime = kLatest;
    ConditionMatchRequirment MatchRequirmentEnum = ConditionMatchRequirment::Any;
    std::string MatchRequirment;
    std::string TimeDifference;
    TimeSpan TimeSpanDifference;
    std::string MinTime;
    std::string MaxTime;
    // Carried for the data's sake: no test reads them.
    int IncrementValue = 0;
    bool BoolValue = false;
    float FloatValue = 0;
    std::string RemoteConfigKey;
    std::string RemoteConfigValue;

    static inline const DateTime kLatest{9999, 12, 31, 23, 59, 59};

    static EligibilityConditionDetails CreateDefault() { return {}; }
    /// Reads the texts that are set into the values they stand for. A text that makes no sense gives the zero span or
    /// the earliest date.
    void Initialise();

    bool IsInRange(int value) const { return MinValue <= value && value <= MaxValue; }
    bool IsInRange(float value) const { return MinFloatValue <= value && value <= MaxFloatValue; }
    /// Strictly inside.
    bool IsInRange(DateTime value) const { return MinDateTime < value && value < MaxDateTime; }
    /// By the match mode: any, all (also none of none) or exactly one of them passes.
    bool AreMatchesValid(const std::vector<std::string>& values,
                         const std::function<bool(const std::string&)>& passes) const;

    void Describe(Fields& fields);
};

/// One test of the game's present state. A test of something that is not there, such as a level, comes out false.
struct EligibilityCondition {
    EligibilityConditionType Type = EligibilityConditionType::None;
    bool IsActive = true;
    EligibilityConditionDetails Details;

    /// Never for a type that has no test, whatever result is required.
    bool IsValid() const;
    void Initialise() { Details.Initialise(); }
    void Describe(Fields& fields);
};

/// Says in data when something may happen: when all active conditions of any one alternative hold. So a rule without
/// alternatives never holds, and an alternative without conditions always does.
struct EligibilityRequirements {
    struct PossibleGameState {
        std::vector<EligibilityCondition> Conditions;

        bool IsEligible() const;
        void Initialise();
        void Describe(Fields& fields);
    };

    std::vector<PossibleGameState> PossibleGameStates;

    static EligibilityRequirements CreateAlwaysEligible() { return {{PossibleGameState()}}; }
    static EligibilityRequirements CreateNeverEligible() { return {}; }

    bool IsEligible() const;
    /// Rules are judged as they are stored; this is for rules written with the texts.
    void Initialise();
    void Describe(Fields& fields);
};

}  // namespace redoubt
