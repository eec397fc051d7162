/*
 * Holds the settings of the conveyor mode: it mixes two sets into one of a difficulty in between,
 * lists their fields for the engine and rejects values that the generators could not work with.
 * `Lerp` starts from a copy of one set and overwrites each listed field with a blend, where the
 * overloads of `Blend` call each other down to plain numbers. The checks belong to `Validate`,
 * which `Lerp` does not call.
 */
#include "modes/conveyor/generation/conveyor_random_so.h"

#include <algorithm>

#include "base/data_error.h"
#include "base/numbers.h"

namespace redoubt {

REGISTER_ASSET(ConveyorRandomSO);

namespace {

/// Mixes two values of any type that the settings hold.
struct Blend {
    // 0 gives the first side, 1 the second.
    float t;

    float operator()(float a, float b) const { return a + (b - a) * t; }
    // Mixed as floats and rounded at the end: 10 and 20 at 0.3 give 13.
    int operator()(int a, int b) const { return RoundToInt((*this)(static_cast<float>(a), static_cast<float>(b))); }
    Vec2 operator()(Vec2 a, Vec2 b) const { return a + (b - a) * t; }
    MinMax operator()(const MinMax& a, const MinMax& b) const { return {(*this)(a.min, b.min), (*this)(a.max, b.max)}; }

    Curve::Key operator()(const Curve::Key& a, const Curve::Key& b) const {
        const Blend& mix = *this;
        return {mix(a.time, b.time), mix(a.value, b.value), mix(a.inTangent, b.inTangent),
                mix(a.outTangent, b.outTangent)};
    }

    Curve operator()(const Curve& a, const Curve& b) const {
        // Keys are paired by position, so curves with different numbers of keys cannot be mixed,
        // and the first is taken whole.
        return a.keys.size() == b.keys.size() ? Curve{(*this)(a.keys, b.keys)} : a;
    }

    /// A card that one side lacks has no odds there.
    EnemyCardDataList operator()(const EnemyCardDataList& a, const EnemyCardDataList& b) const {
        const auto ruleIn = [](const EnemyCardDataList& list, ItemType card) {
            const auto found = std::ranges::find(list.data, card, &EnemyCardData::type);
            return found != list.data.end() ? *found : EnemyCardData{};
        };
        const Blend& mix = *this;
        EnemyCardDataList mixed;
        // Goes over both sides so that cards found in just one of them are kept too; the count
        // below stops a shared card from being added twice.
        for (const EnemyCardDataList* side : {&a, &b}) {
            for (const EnemyCardData& rule : side->data) {
                if (std::ranges::count(mixed.data, rule.type, &EnemyCardData::type) > 0) continue;
                const EnemyCardData from = ruleIn(a, rule.type);
                const EnemyCardData to = ruleIn(b, rule.type);
                // The type comes from `rule`, because `from` or `to` may be a default entry that
                // does not carry this card's type.
                mixed.data.push_back({mix(from.min, to.min), mix(from.add, to.add), mix(from.max, to.max), rule.type});
            }
        }
        return mixed;
    }

    template <class T>
    std::vector<T> operator()(const std::vector<T>& a, const std::vector<T>& b) const {
        std::vector<T> mixed;
        // Entries without a partner are dropped: lists of 5 and 3 give 3.
        for (size_t at = 0; at < std::min(a.size(), b.size()); ++at) mixed.push_back((*this)(a[at], b[at]));
        return mixed;
    }
};

}  // namespace

ConveyorRandomSO ConveyorRandomSO::Lerp(const ConveyorRandomSO& a, const ConveyorRandomSO& b, float t) {
    using S = ConveyorRandomSO;
    const Blend mix{Clamp01(t)};
    // A field that is not named in the `blend` call below keeps the value of `a`, as `obstacles`
    // does. A new setting that should vary with difficulty has to be added there.
    S mixed = a;
    // Takes pointers to members and assigns them one by one; the type of each field picks the
    // overload of `Blend`.
    const auto blend = [&](auto... fields) { ((mixed.*fields = mix(a.*fields, b.*fields)), ...); };
    blend(&S::minWaves, &S::maxWaves, &S::SplitCurve, &S::CurveMultSplit, &S::scoreSpeedCurve, &S::CurveMultScore,
          &S::enemyWeightsSpeedCurve, &S::CurveMultWeights, &S::enemyScores, &S::changeWeights, &S::IntervalCurve,
          &S::intervals, &S::MinMapSize, &S::MaxMapSize, &S::minTiwst, &S::maxTiwst, &S::borderX, &S::borderY,
          &S::borderXMin, &S::borderYMin, &S::baseDistanceThrashold, &S::baseCountMin, &S::baseCountMax, &S::minBaseWay,
          &S::maxBaseWay, &S::baseDisToEdge, &S::minStartWayDistance, &S::obstacleChance, &S::obstacleChanceNearRoad);
    return mixed;
}

void WaveRecipe::Describe(Fields& fields) {
    FIELDS(SplitCurve, CurveMultSplit, scoreSpeedCurve, CurveMultScore, enemyWeightsSpeedCurve, CurveMultWeights,
           enemyScores, IntervalCurve, intervals);
}

// `GenerateEnemy` draws kinds by their weight and then looks up the score, and `MakeAttack` the
// interval, under the same index. Longer lists do no harm.
void WaveRecipe::Validate() const {
    if (std::min(enemyScores.size(), intervals.size()) < enemyWeightsSpeedCurve.size())
        throw DataError("every enemy with a weight needs a score and an interval");
    // `GenerateEnemy` draws until the budget is used up, so a kind that costs nothing could keep
    // it running forever.
    if (std::ranges::any_of(enemyScores, [](int score) { return score < 1; }))
        throw DataError("an enemy must take something from the budget");
}

void ConveyorRandomSO::Describe(Fields& fields) {
    WaveRecipe::Describe(fields);
    FIELDS(minWaves, maxWaves, changeWeights, MinMapSize, MaxMapSize, minTiwst, maxTiwst, borderX, borderY, borderXMin,
           borderYMin, baseDistanceThrashold, baseCountMin, baseCountMax, minBaseWay, maxBaseWay, baseDisToEdge,
           minStartWayDistance, obstacles, obstacleChance, obstacleChanceNearRoad);
}

void ConveyorRandomSO::Validate() const {
    if (std::min({minWaves, minTiwst, baseCountMin, minBaseWay}) < 1)
        throw DataError("a play needs a wave, a base and a road with a leg");
    // The odds are looked up by kind for each attack that is added to a wave.
    if (changeWeights.size() < enemyWeightsSpeedCurve.size())
        throw DataError("every enemy with a weight needs card odds");
    WaveRecipe::Validate();
}

}  // namespace redoubt
