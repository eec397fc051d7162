/*
 * Draws, scales and merges rewards, and writes a reward as rich text with its icon. The list
 * functions leave their arguments alone and return new lists. Rewards are alike when type and name
 * agree, which decides what MergeRewards adds together. Powerups are handled as single units that
 * can be shared out, whereas other rewards are scaled entry by entry. RewardToText puts the amount
 * in front of the icon text that typeToSprtieString chooses.
 */
#include "app/utilities/reward_lists.h"

#include "app/game/game_manager.h"
#include "app/utilities/random_pickers.h"
#include "base/format.h"
#include "base/numbers.h"
#include "records/tactical_reward.h"

namespace redoubt::Utilities {
namespace {

constexpr char kEnlarged[] = "<size=120%>";

bool IsPower(const LiveopsReward& reward) {
    return reward.type == LiveopsRewardType::ExtraPowerup;
}

/// The first entry of the list with the reward's type and name, or null.
const LiveopsReward* FindAlike(const RewardList& list, const LiveopsReward& reward) {
    // The pointer leads into the list itself, so it holds only while that list is unchanged;
    // MergeRewards also compares it to tell equal entries apart.
    const auto found = std::ranges::find_if(
        list, [&](const LiveopsReward& entry) { return entry.type == reward.type && entry.name == reward.name; });
    return found != list.end() ? &*found : nullptr;
}

// Both work on the second economy's base amount: its growth with the seasons is applied when the result is read.

InflatableInt Scaled(const InflatableInt& amount, float mult) {
    // Rounds up, so a positive amount under a positive factor never drops to 0: 5 * 0.5 gives 3,
    // and 1 * 0.1 gives 1.
    const auto scale = [mult](int value) { return CeilToInt(static_cast<float>(value) * mult); };
    return {scale(amount.Default), scale(amount.BValue), amount.SeasonExponent};
}

InflatableInt Sum(const InflatableInt& a, const InflatableInt& b) {
    // If only one of the two grows with the seasons, their base amounts cannot be added. The
    // values are then read through B() and the sum is marked as not growing, so that no growth is
    // applied to it again.
    if (a.SeasonExponent != b.SeasonExponent) return {a.Default + b.Default, a.B() + b.B(), false};
    return {a.Default + b.Default, a.BValue + b.BValue, a.SeasonExponent};
}

std::string Icon(std::string_view sprite) {
    return Format("<sprite=\"{0}\" index=0>", sprite);
}

std::string MoneyIcon(std::string_view sprite) {
    return kEnlarged + Icon(sprite) + "  ";
}

std::string TokenIcon(std::string_view sprite) {
    return kEnlarged + Icon(sprite) + "\n";
}

std::string PowerIcon(std::string_view sprite) {
    return Format("<voffset=-0.2em>{0}{1}</voffset> ", kEnlarged, Icon(sprite));
}

std::string AmountWithIcon(int amount, std::string_view icon) {
    // The number stands at full size and the "x" at half; the money and powerup icons then set
    // their own larger size.
    return Format("<size=100%>{0}<size=50%>x{1}", amount, icon);
}

}  // namespace

LiveopsReward SelectReward(const std::vector<RewardWithChance>& rewards) {
    std::vector<int> weights;
    weights.reserve(rewards.size());
    for (const RewardWithChance& entry : rewards) weights.push_back(entry.percentage);
    // The percentages act as weights and need not add up to 100: 30 and 10 are drawn three times
    // and once in four. If they add up to nothing the last entry is taken, and an empty list makes
    // at() throw.
    return rewards.at(DrawByWeight(weights, SizeOf(rewards) - 1)).reward;
}

int PowerupCount(const RewardList& list) {
    int count = 0;
    for (const LiveopsReward& reward : list) count += IsPower(reward) ? reward.Amount.GetValue() : 0;
    return count;
}

RewardList MultiplyRewards(const RewardList& list, float mult, int skipped) {
    RewardList result;
    for (const LiveopsReward& reward : list) {
        // Other rewards are scaled whole and come first in the result; `skipped` does not touch
        // them.
        if (!IsPower(reward)) result.push_back({reward.type, Scaled(reward.Amount, mult), reward.name});
    }

    int toSkip = std::max(skipped, 0);
    // The factor applies to all powerups together, not to each entry. For 2 of A and 3 of B, a
    // factor of 0.4 takes 2 units: with 1 skipped that is 1 A and 1 B, with 2 skipped it is 2 B.
    int toTake = RoundToInt(static_cast<float>(PowerupCount(list)) * mult);
    for (const LiveopsReward& reward : list) {
        if (!IsPower(reward)) continue;
        const int units = std::max(reward.Amount.GetValue(), 0);
        // Uses `toSkip` before the next line lowers it. The result is 0 or less when the whole
        // entry is skipped or enough has been taken. If too few units remain after the skipped
        // ones, fewer are returned; the count does not start over.
        const int taken = std::min(units - toSkip, toTake);
        toSkip = std::max(toSkip - units, 0);
        if (taken <= 0) continue;
        toTake -= taken;
        // A count of units is the same in both economies, so it is given twice.
        result.push_back({reward.type, {taken, taken}, reward.name});
    }
    return result;
}

RewardList ExtractCash(const RewardList& list) {
    // Takes the first cash entry only, even if there are more; without one the result is an empty
    // list.
    const auto cash = std::ranges::find(list, LiveopsRewardType::cash, &LiveopsReward::type);
    return cash != list.end() ? RewardList{*cash} : RewardList{};
}

RewardList MergeRewards(const RewardList& list1, const RewardList& list2) {
    RewardList result;
    for (const LiveopsReward& reward : list1) {
        // The result starts with the sums in the order of `list1`, followed by the rest of `list2`
        // and then the rest of `list1`.
        if (const LiveopsReward* partner = FindAlike(list2, reward)) {
            result.push_back({reward.type, Sum(reward.Amount, partner->Amount), reward.name});
        }
    }
    for (const LiveopsReward& reward : list2) {
        // Only the first alike entry of `list2` was used as a partner, so a later one must be
        // kept. Cash 10 merged with cash 5 and cash 7 of the same name gives 15 and a separate 7.
        // The addresses are compared, so the loop has to go by reference.
        const bool merged = FindAlike(list1, reward) != nullptr && FindAlike(list2, reward) == &reward;
        if (!merged) result.push_back(reward);
    }
    for (const LiveopsReward& reward : list1) {
        if (FindAlike(list2, reward) == nullptr) result.push_back(reward);
    }
    return result;
}

std::string typeToSprtieString(const LiveopsReward& reward) {
    switch (reward.type) {
        case LiveopsRewardType::cash:
            // The cash icon depends on the mode being played when the text is made, so the text
            // should not be kept across a change of mode.
            return MoneyIcon(GameManager::CurrentContentMode() == ContentMode::Endless ? "Money_Multiplayer"
                                                                                       : "MoneyInEvent");
        case LiveopsRewardType::eventCash: return MoneyIcon("Money_Event");
        case LiveopsRewardType::token: return TokenIcon("TokenInEvent");
        case LiveopsRewardType::ExtraPowerup: return PowerIcon(reward.name);
    }
    // Reached only by a type without a case, which gets no icon. As there is no default, the
    // compiler can warn when the enum gains a type.
    return "";
}

std::string typeToSprtieString(const TacticalReward& reward) {
    switch (reward.rewardType) {
        case RewardType::softCurrency: return MoneyIcon("MoneyInEvent");
        case RewardType::hardCurrency: return TokenIcon("Token");
        case RewardType::softCurrencyConveyorMode: return MoneyIcon("Money_Event");
        case RewardType::extraPowerup: return PowerIcon(GetPowerUpName(reward.extraPowerName));
        case RewardType::softCurrencyEndless: return MoneyIcon("Money_Multiplayer");
        default: return "";
    }
}

std::string typeToSprtieString2(const TacticalReward& reward) {
    switch (reward.rewardType) {
        // For money and tokens these are the bare icons, without the spaces or line break that
        // typeToSprtieString adds after them.
        case RewardType::softCurrency: return kEnlarged + Icon("MoneyInEvent");
        case RewardType::hardCurrency: return Icon("Token");
        case RewardType::softCurrencyConveyorMode: return Icon("Money_Event");
        case RewardType::extraPowerup: return Icon(GetPowerUpName(reward.extraPowerName)) + "</voffset>";
        case RewardType::softCurrencyEndless: return Icon("Money_Multiplayer");
        default: return "";
    }
}

std::string RewardToText(const LiveopsReward& reward) {
    return AmountWithIcon(reward.Amount, typeToSprtieString(reward));
}

std::string RewardToText(const TacticalReward& reward) {
    // An avatar has no icon text, so without this it would read as a bare number and an "x".
    if (reward.rewardType == RewardType::avatar) return "";
    return AmountWithIcon(reward.intParameter, typeToSprtieString(reward));
}

}  // namespace redoubt::Utilities
