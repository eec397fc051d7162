#pragma once

namespace redoubt {

struct LevelData;
struct LevelFinishedInfo;

constexpr int kMostStars = 3;

/// One to three, by the hearts that are left.
int CalculateStars(const LevelData& level);

/// What a victory pays into the wallet.
struct VictoryPay {
    int completion = 0;
    int starBonus = 0;
    /// Tokens are paid once for a level, when it first gets all its stars.
    bool paysTokens = false;
    int tokens = 0;

    bool operator==(const VictoryPay&) const = default;
};

/// A replay pays half the completion reward, and half the star bonus unless it sets a record.
VictoryPay PayForVictory(int completeReward, int stars, const LevelFinishedInfo& finish);

/// The tokens that go with that much cash.
int GetTokenReward(int cash);

/// So many fifths of an amount, rounded down.
int Fifths(int count, int amount);

/// What a victory puts into the piggy bank.
struct PiggyBankShare {
    int soft = 0;
    int hard = 0;

    bool operator==(const PiggyBankShare&) const = default;
};

PiggyBankShare ShareForPiggyBank(const LevelData& level, int stars);

}  // namespace redoubt
