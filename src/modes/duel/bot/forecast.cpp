/*
 * Estimates by plain arithmetic, without simulating the board, whether guns stop a file of enemies
 * and which tower suits a wave. KillsAll gives every enemy a health value and lets the guns with
 * road in reach fire in turn, each on what the earlier ones left. AnswerTo is independent of that
 * and only weighs the wave's make-up.
 */
#include "modes/duel/bot/forecast.h"

#include <algorithm>
#include <array>
#include <cmath>

#include "base/numbers.h"
#include "records/wave.h"

namespace redoubt::Forecast {
namespace {

/// Against enemies this tough, some of the damage is reckoned to be wasted.
constexpr float kToughHealth = 35;
constexpr float kShareAgainstTough = 0.95f;
constexpr size_t kPiercedBehind = 4;
/// By `EnemyType`.
constexpr std::array kWeights{10, 5, 1, 5, 8, 10, 12, 14, 18, 16};

// Counts one shot at once and one more per reload: 4 seconds at a reload of 2 make 3 shots. With
// damage 10 and factor 0.5, the next enemies lose 15, then 7.5.
void Pierce(const Gun& gun, float seconds, size_t first, std::vector<float>& healths) {
    const float shots = seconds / gun.reload + 1;
    float damage = gun.damage;
    for (size_t behind = first + 1; behind <= first + kPiercedBehind && behind < healths.size(); ++behind) {
        damage *= gun.piercingFactor;
        healths[behind] -= shots * damage;
    }
}

// Here busy is how long the gun is still tied up when the current enemy comes into reach. Take
// road 6, speed 2, health 20, damage 10, reload 1 and interval 1: each enemy is in reach for 3
// seconds and needs 2 shots. The first two get both; the third finds the gun busy for 2 seconds,
// gets one shot and survives with 10.
void FireAt(const File& file, const Gun& gun, std::vector<float>& healths) {
    const float share = file.health < kToughHealth ? 1 : kShareAgainstTough;
    const float inReach = gun.road / file.speed;
    const float toKill = std::ceil(file.health / gun.damage);
    float busy = 0;
    for (size_t enemy = 0; enemy < healths.size(); ++enemy, busy -= file.interval) {
        if (healths[enemy] <= 0) continue;
        // Idle time is not saved up for later enemies, hence the lower bound of 0.
        busy = std::clamp(busy, 0.0f, inReach);
        const float shots = std::min(std::ceil((inReach - busy) / gun.reload), toKill);
        healths[enemy] -= share * gun.damage * shots;
        if (const float inLine = inReach * gun.piercingShare; gun.pierces && busy <= inLine)
            Pierce(gun, inLine, enemy, healths);
        busy += gun.reload * shots;
    }
}

}  // namespace

bool KillsAll(const std::vector<Gun>& guns, const File& file) {
    // A count of 0 or less gives an empty file, which counts as killed.
    std::vector<float> healths(std::max(file.count, 0), file.health);
    for (const Gun& gun : guns) {
        if (gun.road > 0) FireAt(file, gun, healths);
    }
    return std::ranges::all_of(healths, [](float health) { return health <= 0; });
}

Towers AnswerTo(const Wave& wave) {
    int soft = 0;
    int armoured = 0;
    for (const Attack& attack : wave.Attacks) {
        const int type = static_cast<int>(attack.EnemyType);
        // A type without a weight counts for neither side.
        if (IsIndexOf(kWeights, type))
            (attack.EnemyType <= EnemyType::Jeep ? soft : armoured) += attack.Count * kWeights[type];
    }
    // A tie goes to the machine gun, as does a wave that weighs nothing.
    return soft < armoured ? Towers::Cannon : Towers::Mg;
}

}  // namespace redoubt::Forecast
