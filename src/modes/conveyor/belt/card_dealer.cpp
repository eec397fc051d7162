/*
 * Chooses the kind of the next card, from the tutorial's list, the fixed opening list or a
 * weighted draw. The constructor turns the configuration into parallel lists of kinds and weights,
 * and AddWaveInfo lays a wave's odds over them for both the wheel and the pool. A drawn kind must
 * pass MayDeal, and a bounded number of tries is followed by a plain search.
 */
#include "modes/conveyor/belt/card_dealer.h"

#include <algorithm>

#include "base/numbers.h"
#include "modes/conveyor/conveyor_config.h"
#include "records/wave.h"

namespace redoubt {

namespace {

constexpr float kTicketsLeftPerKind = 0.35f;
constexpr int kMostDraws = 500;

}  // namespace

CardDealer::CardDealer(const ConveyorConfig& config, const BeltRules& rules) : rules(rules), _config(config) {
    const auto entries = config.Entries();
    int sum = 0;
    for (const ConveyorItemData* entry : entries) sum += entry->Probability;
    // The bonus is a share of the whole sum, and each golden entry gets it in full: with a sum of
    // 200 and 5 percent, every golden weight grows by 10.
    const int goldenBonus = RoundToInt(rules.goldenPercent * static_cast<float>(sum) / 100);
    for (const ConveyorItemData* entry : entries) {
        Items.push_back(entry->Type);
        weights.push_back(entry->Probability + (ConveyorItemData::IsGolden(entry->Type) ? goldenBonus : 0));
    }
    // Called with no odds so that the wheel and the pool are filled before a wave adds its own.
    AddWaveInfo({});
}

void CardDealer::AddWaveInfo(std::span<const ConveyorItemProbability> odds) {
    // Starting again from the base weights keeps the odds of successive waves from piling up.
    _waveWeights = weights;
    _pool.init(weights, kTicketsLeftPerKind);
    for (const auto& [kind, probability] : odds) {
        const int position = static_cast<int>(std::ranges::find(Items, kind) - Items.begin());
        // A kind that is not on this belt is found at the end position, which is no index, and is
        // skipped.
        if (!IsIndexOf(Items, position)) continue;
        _waveWeights[position] += probability;
        _pool.addToProbability(position, probability);
    }
}

ItemType CardDealer::GetRandomItemType(bool canSpawnMirror, ItemType ignored) {
    // One counter serves both lists. With 3 tutorial cards and 5 predictable ones, turns 0 to 2
    // come from the first list and turns 3 and 4 from positions 3 and 4 of the second. These cards
    // bypass MayDeal.
    const int turn = UsedItemsCounter++;
    if (rules.dealsTutorialCards && IsIndexOf(_config.TutorialItems, turn)) return _config.TutorialItems[turn];
    if (IsIndexOf(_config.PredictableItems, turn)) return _config.PredictableItems[turn];
    return Draw(canSpawnMirror, ignored);
}

ItemType CardDealer::Draw(bool canSpawnMirror, ItemType ignored) {
    // Looks at the base weights, so a belt whose cards come from wave odds alone uses the wheel
    // even when the pool is asked for.
    const bool hasTickets = std::ranges::any_of(weights, [](int weight) { return weight > 0; });
    for (int draw = 0; draw < kMostDraws; ++draw) {
        const ItemType kind =
            Items.at(rules.usesPool && hasTickets ? _pool.getRandom() : DrawByWeight(_waveWeights, 0));
        if (MayDeal(kind, canSpawnMirror, ignored)) return kind;
    }
    // The odds offer nothing: take any card that is allowed, or failing that one of the ignored family.
    for (const ItemType avoided : {ignored, ItemType::None}) {
        for (const ItemType kind : Items) {
            if (MayDeal(kind, canSpawnMirror, avoided)) return kind;
        }
    }
    // Reached when every kind is locked or barred, and then the lock is ignored. The configuration
    // needs at least one entry.
    return Items.front();
}

bool CardDealer::MayDeal(ItemType kind, bool canSpawnMirror, ItemType ignored) const {
    if (std::ranges::count(_config.lockedItems, kind) > 0 && std::ranges::count(rules.unlockedItems, kind) == 0)
        return false;
    if (kind == ItemType::Mirror && !canSpawnMirror) return false;
    return ConveyorItemData::FamilyOf(kind) != ConveyorItemData::FamilyOf(ignored);
}

}  // namespace redoubt
