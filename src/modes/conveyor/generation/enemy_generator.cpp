/*
 * Makes the enemy waves of a conveyor play. `CalculateTurretScore` rates how strongly each road is
 * defended, and `EnemyGenerator::Generate` takes such ratings, splits a growing budget by them and
 * turns each road's part into attacks and card odds. Roads and enemy kinds are plain indices
 * throughout, so the lists that describe them must be in the same order. The running budget is the
 * one thing kept between waves.
 */
#include "modes/conveyor/generation/enemy_generator.h"

#include <numeric>

#include "app/utilities/random_pickers.h"
#include "combat/turrets/shooter.h"
#include "combat/turrets/turret_cell.h"
#include "engine/scene/random.h"
#include "level/board/waypoint.h"

namespace redoubt {

namespace {

constexpr float kEnemyBagThreshold = 0.2f;
constexpr float kLongestAttackDelay = 2.5f;

struct Pressure {
    int score = 0;
    float radius = 0;
};

// A turret without a shooter, or with another bullet type, scores 0 and so adds nothing to a road.
// Time warping is tested first, as its radius comes from its own data and is neither scaled nor
// capped.
Pressure PressureOf(const TurretCell& turret, const TurretWeights& weights) {
    if (turret.type == TowerType::timeWarping) return {2, turret.turretLogic->Data().Radius};
    if (!turret.shooter) return {};
    // A sniper would otherwise count for the whole board.
    const float radius = std::min(weights.rangeShare * turret.shooter->getRange(), 4.0f);
    switch (turret.shooter->BulletType) {
        case BulletType::Simple: return {2, radius};
        case BulletType::Sniper: return {weights.sniper, radius};
        case BulletType::Cannon: return {weights.cannon, radius};
        default: return {};
    }
}

void AddAttack(Wave& wave, const ConveyorRandomSO& config, float progress, int road, int kind, int count) {
    wave.Attacks.push_back(MakeAttack(config, progress, road, kind, count));
    // Odds are appended, not merged: two kinds that bring the same card leave two entries for it
    // in the wave.
    for (const EnemyCardData& rule : config.changeWeights.at(kind).data) {
        const float odds = std::max(rule.max, rule.min + rule.add * static_cast<float>(count));
        wave.ConveyorBeltProbabilities.push_back({rule.type, RoundToInt(odds)});
    }
}

}  // namespace

int Scaled(const Curve& curve, float progress, int multiplier) {
    return RoundToInt(curve.Evaluate(progress) * static_cast<float>(multiplier));
}

std::vector<int> SplitWays(int budget, std::vector<int> shares, int noise, int spareRoad) {
    for (int& share : shares) share += Random::Game().Range(-noise, noise);
    // Summed after the noise, so that the parts are measured against the shares as they now stand.
    int sum = std::reduce(shares.begin(), shares.end());
    if (sum == 0) sum = shares.at(spareRoad) = 1;
    // Shares of 3 and 1 turn a budget of 20 into 15 and 5. Each part is rounded by itself, so they
    // need not add up: three equal shares of 10 give 3 each.
    for (int& share : shares)
        share = RoundToInt(static_cast<float>(share) / static_cast<float>(sum) * static_cast<float>(budget));
    return shares;
}

std::vector<int> GenerateEnemy(const WaveRecipe& config, float progress, int budget) {
    std::vector<int> weights;
    weights.reserve(config.enemyWeightsSpeedCurve.size());
    for (const Curve& curve : config.enemyWeightsSpeedCurve)
        weights.push_back(Scaled(curve, progress, config.CurveMultWeights));
    std::vector<int> counts(weights.size());
    // Without a positive weight there is no kind to draw, and the budget goes unspent.
    if (std::ranges::none_of(weights, [](int weight) { return weight > 0; })) return counts;
    PoolRandom bag;
    bag.init(std::move(weights), kEnemyBagThreshold);
    // With 5 to spend on a kind that costs 3, two are drawn and the budget ends at -1. A budget of
    // 0 or less draws none.
    while (budget > 0) {
        const int kind = bag.getRandom();
        ++counts[kind];
        budget -= config.enemyScores.at(kind);
    }
    return counts;
}

Attack MakeAttack(const WaveRecipe& config, float progress, int road, int kind, int count) {
    const auto [shortest, longest] = config.intervals.at(kind);
    Attack attack{.EnemyType = static_cast<EnemyType>(kind), .WaypointIndex = road, .Count = count};
    attack.Interval = WeightedFloatRandom::get(shortest, longest, 1 - config.IntervalCurve.Evaluate(progress), 2);
    // Drawn for each attack, so that the groups of one wave can set out at different moments.
    attack.Delay = Random::Game().Range(0.0f, kLongestAttackDelay);
    return attack;
}

std::vector<int> CalculateTurretScore(const TurretWeights& weights) {
    std::vector<int> pressures(Waypoint::Waypoints.size());
    for (const Ref<TurretCell>& turret : TurretCell::AvailableTurrets) {
        const auto [score, radius] = PressureOf(*turret, weights);
        // A turret counts in full for each road that its circle touches. With the default weights,
        // a sniper with a range of 10 is cut from 9 to 4 and adds 4 to each.
        for (const int road : Waypoint::isCircleTouchingWaypoints(turret->Pivot(), radius)) pressures[road] += score;
    }
    return pressures;
}

Wave EnemyGenerator::Generate(const ConveyorRandomSO& config, float progress, std::vector<int> pressures) {
    // The gains pile up, so call this once per wave, in order, on one generator for the whole
    // play: gains of 10 and 12 make the second budget 22.
    baseScore += Scaled(config.scoreSpeedCurve, progress, config.CurveMultScore);
    const int noise = Scaled(config.SplitCurve, progress, config.CurveMultSplit);
    // If the shares add up to 0, road 0 is the spare one. An empty list throws here.
    const std::vector<int> budgets = SplitWays(baseScore, std::move(pressures), noise, 0);
    Wave wave;
    for (int road = 0; road < SizeOf(budgets); ++road) {
        const std::vector<int> counts = GenerateEnemy(config, progress, budgets[road]);
        for (int kind = 0; kind < SizeOf(counts); ++kind) {
            if (counts[kind] > 0) AddAttack(wave, config, progress, road, kind, counts[kind]);
        }
    }
    return wave;
}

}  // namespace redoubt
