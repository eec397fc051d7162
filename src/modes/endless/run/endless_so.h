#pragma once

#include "modes/conveyor/generation/conveyor_random_so.h"

namespace redoubt {

/// How one endless level makes its roads and waves. Curves are read at `Progress`, and stay level past their last key.
struct EndlessSO : WaveRecipe {
    int CurveSteps = 1;

    Curve minWays;
    Curve maxWays;
    /// The legs of a road.
    Curve minTiwst;
    Curve maxTiwst;
    /// How far a corner may lie from the one before.
    int borderX = 1;
    int borderY = 1;
    int changeWaveInterval = 0;

    /// The whole levels that each kind gains with a wave.
    std::vector<Curve> enemyLevelCurve;
    Curve waveAbilityActivateChance;
    /// By `WaveAbilityType`.
    std::vector<int> waveAbilityWaveInterval;
    bool isWaveAbilityActive = false;
    Curve rougeActivateChance;
    int rougeWaveInterval = 0;
    bool isRougeActive = false;

    float Progress(int waveCount) const { return static_cast<float>(waveCount) / static_cast<float>(CurveSteps); }

    void Describe(Fields& fields) override;
    void Validate() const override;
};

/// An interval of 0 comes round only before the first wave.
inline bool IsWaveDue(int waveCount, int interval) {
    return interval == 0 ? waveCount == 0 : waveCount % interval == 0;
}

}  // namespace redoubt
