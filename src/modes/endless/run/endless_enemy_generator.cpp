/*
 * Turns the wave number and the pressure on each road into attacks, enemy levels and surprises.
 * Budget and levels build up inside the generator from wave to wave, so Generate and setLevels
 * should each run once for a wave, in order; a repeated call would make the run harder. Surprises
 * are only armed here, and other classes carry them out.
 */
#include "modes/endless/run/endless_enemy_generator.h"

#include "base/numbers.h"
#include "combat/turrets/turret_cell.h"
#include "engine/scene/random.h"
#include "level/waves/wave_ability.h"
#include "level/waves/wave_ability_manager.h"
#include "modes/conveyor/generation/enemy_generator.h"
#include "modes/endless/rouge_manager.h"
#include "modes/endless/run/endless_so.h"

namespace redoubt {

namespace {

constexpr int kRoadBudgetCap = 4000;
constexpr float kLowestLevelShare = 0.6f;
constexpr int kTurretsPerVictim = 6;
constexpr int kMostVictims = 4;

// Cuts each road to the cap, then shares what was cut equally among all roads, the cut ones
// included. Budgets of 4600, 1000 and 500 free 600 and become 4200, 1200 and 700. The division
// drops any remainder.
void SpreadExcess(std::vector<int>& budgets) {
    int excess = 0;
    for (const int budget : budgets) excess += std::max(0, budget - kRoadBudgetCap);
    for (int& budget : budgets) budget = std::min(budget, kRoadBudgetCap) + excess / SizeOf(budgets);
}

}  // namespace

Wave EndlessEnemyGenerator::Generate(const EndlessSO& config, int waveCount, std::vector<int> pressures) {
    const float progress = config.Progress(waveCount);
    baseScore += Scaled(config.scoreSpeedCurve, progress, config.CurveMultScore);
    const int spareRoad = Random::Game().Range(0, SizeOf(pressures));
    const int noise = Scaled(config.SplitCurve, progress, config.CurveMultSplit);
    std::vector<int> budgets = SplitWays(baseScore, std::move(pressures), noise, spareRoad);
    SpreadExcess(budgets);
    Wave wave;
    for (int road = 0; road < SizeOf(budgets); ++road) {
        const std::vector<int> counts = GenerateEnemy(config, progress, budgets[road]);
        for (int kind = 0; kind < SizeOf(counts); ++kind) {
            // Attacks are listed by road and then by kind, and kinds without enemies are left out.
            if (counts[kind] > 0) wave.Attacks.push_back(MakeAttack(config, progress, road, kind, counts[kind]));
        }
    }
    return wave;
}

std::vector<std::vector<int>> EndlessEnemyGenerator::setLevels(const EndlessSO& config, int waveCount, const Wave& wave,
                                                               int bonus) {
    // Keeps the levels reached so far; kinds that are new to the list start at 0.
    enemyLevels.resize(config.enemyLevelCurve.size());
    // Fractions are lost at every wave and not saved up: a curve value of 0.9 adds nothing, and
    // 1.9 adds 1.
    for (int kind = 0; kind < SizeOf(enemyLevels); ++kind)
        enemyLevels[kind] += TruncateToInt(config.enemyLevelCurve[kind].Evaluate(config.Progress(waveCount)));
    std::vector<std::vector<int>> levels;
    for (const Attack& attack : wave.Attacks) {
        const auto highest = static_cast<float>(enemyLevels.at(static_cast<size_t>(attack.EnemyType)));
        // The bonus is added after the draw, so it counts in full. With a highest level of 10 and
        // a bonus of 3, enemies get 9 to 13.
        for (int& level : levels.emplace_back(attack.Count))
            level = RoundToInt(Random::Game().Range(kLowestLevelShare * highest, highest)) + bonus;
    }
    return levels;
}

void EndlessEnemyGenerator::setSurprise(const EndlessSO& config, int waveCount) {
    const auto happens = [&](int interval, const Curve& chance) {
        // The chance is drawn only on a due wave, so other waves use up no random number.
        return IsWaveDue(waveCount, interval) && Random::Game().Value() < chance.Evaluate(config.Progress(waveCount));
    };
    const std::vector<int>& intervals = config.waveAbilityWaveInterval;
    if (config.isWaveAbilityActive && !intervals.empty() && happens(intervals[0], config.waveAbilityActivateChance)) {
        // One victim, plus one for every six turrets, up to four: 13 turrets give 3, and from 18
        // on it stays at 4.
        const int victims = std::min(SizeOf(TurretCell::AvailableTurrets) / kTurretsPerVictim + 1, kMostVictims);
        WaveAbilityManager::currentAbility = std::make_shared<DestroyWaveAbility>(victims);
    } else if (config.isRougeActive && happens(config.rougeWaveInterval, config.rougeActivateChance)) {
        // Reached only if no ability was armed, so one call never arms both. RougeManager clears
        // the flag at the next wave start.
        RougeManager::Instance->show = true;
    }
}

}  // namespace redoubt
