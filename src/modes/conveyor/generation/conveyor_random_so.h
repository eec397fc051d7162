#pragma once

#include "engine/animation/curve.h"
#include "engine/assets/asset.h"
#include "level/enemies/generator_odds.h"

namespace redoubt {

struct MinMax {
    float min = 0;
    float max = 0;

    void Describe(Fields& fields) { FIELDS(min, max); }
};

/// What generated waves are made of. Each curve is scaled by its multiplier, and lists go by `EnemyType`.
struct WaveRecipe : DataAsset {
    /// The noise on each road's share of a wave.
    Curve SplitCurve;
    int CurveMultSplit = 0;
    /// What each wave's budget gains on the one before.
    Curve scoreSpeedCurve;
    int CurveMultScore = 0;
    std::vector<Curve> enemyWeightsSpeedCurve;
    int CurveMultWeights = 0;
    /// What one enemy takes from the budget.
    std::vector<int> enemyScores;
    /// Towards 1, enemies follow each other more closely.
    Curve IntervalCurve;
    std::vector<MinMax> intervals;

    void Describe(Fields& fields) override;
    void Validate() const override;
};

/// How the conveyor mode's boards and waves are made at one difficulty. Curves run over the play, from 0 at its first
/// wave towards 1.
struct ConveyorRandomSO : WaveRecipe {
    /// The upper bound is excluded.
    int minWaves = 0;
    int maxWaves = 0;
    /// The card odds that enemies of a kind bring to their wave.
    std::vector<EnemyCardDataList> changeWeights;

    /// The cells from the middle one to the edge; the upper bounds are excluded.
    Vec2 MinMapSize{};
    Vec2 MaxMapSize{};
    /// The legs of a road.
    int minTiwst = 1;
    int maxTiwst = 1;
    /// A leg goes further than the `Min` along each axis, and at most so far.
    int borderX = 0;
    int borderY = 0;
    int borderXMin = 0;
    int borderYMin = 0;
    int baseDistanceThrashold = 0;
    int baseCountMin = 1;
    int baseCountMax = 1;
    /// The roads to each base.
    int minBaseWay = 1;
    int maxBaseWay = 1;
    Vec2 baseDisToEdge{};
    int minStartWayDistance = 0;
    std::vector<ObstacleChance> obstacles;
    float obstacleChance = 0;
    float obstacleChanceNearRoad = 0;

    /// Lists are cut to the shorter one. The obstacles, and curves of unlike length, are those of `a`.
    static ConveyorRandomSO Lerp(const ConveyorRandomSO& a, const ConveyorRandomSO& b, float t);

    void Describe(Fields& fields) override;
    void Validate() const override;
};

}  // namespace redoubt
