#pragma once

#include <string>
#include <vector>

#include "base/named_enum.h"

namespace redoubt {

class Fields;

NAMED_ENUM(EligibilityConditionType, None, AlwaysTrue, AlwaysFalse, InGameMoney, TurretCount, CurrentLevel, CurrentWave,
           EnemyCount, WaveEnded, TeleportPowerUpReady, GroupTutorialSeen, LevelPassed, UserSeason, UserLevel,
           NewTutorialBranch, NewStoreBranch, UserSeasonGreater, UserLevelGreater, UserSeasonLess, UserLevelLess,
           HangarSniperUnlock, HangarTimeWarpingUnlock, UserMoney, UserToken, TutorialObjectExists, CurrentSeason,
           GameMode, MaxUserMoney, HangarCannonUnlock, IsLastEnemy, IsLastHealth, MainMode, IsVerifyTurret,
           IsSeparateBtnSpeed);

/// A test's parameters; each type reads at most one of the values.
struct EligibilityConditionDetails {
    /// False inverts the test.
    bool RequiredResult = true;
    int IntValue = 0;
    std::vector<int> IntValues;
    std::string StringValue;
    std::vector<std::string> StringValues;

    void Describe(Fields& fields);
};

/// One test of the game's present state. A test of something that is not there, such as a level, comes out false.
struct EligibilityCondition {
    EligibilityConditionType Type = EligibilityConditionType::None;
    bool IsActive = true;
    EligibilityConditionDetails Details;

    /// Never for a type that has no test, whatever result is required.
    bool IsValid() const;
    void Describe(Fields& fields);
};

/// Says in data when something may happen: when all active conditions of any one alternative hold. So a rule without
/// alternatives never holds, and an alternative without conditions always does.
struct EligibilityRequirements {
    struct PossibleGameState {
        std::vector<EligibilityCondition> Conditions;

        bool IsEligible() const;
        void Describe(Fields& fields);
    };

    std::vector<PossibleGameState> PossibleGameStates;

    static EligibilityRequirements CreateAlwaysEligible() { return {{PossibleGameState()}}; }
    static EligibilityRequirements CreateNeverEligible() { return {}; }

    bool IsEligible() const;
    void Describe(Fields& fields);
};

}  // namespace redoubt
