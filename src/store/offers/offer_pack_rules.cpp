/*
 * Decides which personal packs a player is offered, purely from the facts and the shelf passed in:
 * nothing here reads the clock, the record or the screens. GetBestOffers first rules out players
 * with a running offer, then handles the starter, the tutorial and the cooldown, and last hands
 * over to the final, return, converter or ladder rule. Recorded offers serve as memory: their
 * start and duration give the cooldown, and their types and hours steer the next choice. Changes
 * come back in the decision, for the caller to store.
 */
#include "store/offers/offer_pack_rules.h"

#include <algorithm>

#include "store/catalogue/products.h"

namespace redoubt::offer_rules {

namespace {

using enum OfferPackType;

constexpr OfferPackType kConverterTypes[] = {Converter1, Converter2};
// The order carries meaning: neighbours are offered as a pair, and an index here is compared with
// a position in the token or cash catalogue.
constexpr OfferPackType kLadder[] = {Small1, Small2, Medium1, Medium2, Large1, Large2};
constexpr int kLadderLength = std::size(kLadder);
constexpr int kCooldownHours = 24;
constexpr int kStarterHours = 24;
constexpr int kFinalHours = 10;
constexpr int kReturnHours = 48;
constexpr int kLadderHours = 12;
constexpr int kConverterLongHours = 24;
constexpr int kConverterShortHours = 12;
constexpr double kLongAbsenceDays = 6;

// In up-time ticks. A 12-hour pack begun at hour 100 ends at hour 112, and with the 24 extra hours
// of the cooldown at hour 136.
int64_t EndOf(const ActiveOfferPack& pack, int extraHours = 0) {
    return pack.StartDate + (pack.Duration + extraHours) * TimeSpan::kTicksPerHour;
}

// The result points into the list that was passed in, so it holds only while that list is
// unchanged. If a type is recorded twice, the first entry counts.
const ActiveOfferPack* FirstOf(const std::vector<ActiveOfferPack>& active, OfferPackType type) {
    const auto found = std::ranges::find(active, type, &ActiveOfferPack::Type);
    return found != active.end() ? &*found : nullptr;
}

bool IsStarter(const ActiveOfferPack& pack) {
    return pack.Type == Starter || pack.Type == Starter1 || pack.Type == Starter2;
}

/// A starter offered for its hours, as the bare marker is not.
bool IsStarterPackOffered(const std::vector<ActiveOfferPack>& active) {
    return std::ranges::any_of(active,
                               [](const ActiveOfferPack& pack) { return IsStarter(pack) && pack.Duration > 0; });
}

// 0 for Small1 up to 5 for Large2, and -1 for a type outside the ladder.
int LadderStep(OfferPackType type) {
    const auto found = std::ranges::find(kLadder, type);
    return found != std::end(kLadder) ? static_cast<int>(found - std::begin(kLadder)) : -1;
}

// The underscore in the comparison keeps similar ids apart: "pack_1_sale" belongs to "pack_1", but
// "pack_10" does not.
int PositionOf(const std::vector<IAPCurrencyItemData>& packs, const std::string& id) {
    // A pack bought in a discount is sold under its id with a suffix.
    const auto found = std::ranges::find_if(
        packs, [&](const IAPCurrencyItemData& pack) { return id == pack.Id || id.starts_with(pack.Id + "_"); });
    return found != packs.end() ? static_cast<int>(found - packs.begin()) : -1;
}

bool HasShortfall(const OfferPackFacts& facts, std::pair<int, int> required) {
    return facts.Tokens < required.second || facts.Money < required.first;
}

OfferPackChoice FinalPacks(const OfferPackFacts& facts, const OfferPackShelf& shelf, OfferPackScreen screen) {
    if (screen != OfferPackScreen::HangarScreen) return {};
    // Counts the latest season alone, with its locked items. A player with 2000 soft who needs
    // 5000 is 3000 short; with 50 hard and 40 needed, that shortfall is -10 and a pack without
    // hard currency will do.
    const auto [soft, hard] = GetTotalCurrenciesAmountRequired(facts, false, false);
    const int softShortfall = soft - facts.Money, hardShortfall = hard - facts.Tokens;
    if (softShortfall <= 0 && hardShortfall <= 0) return {};
    // The first match in catalogue order wins, not the closest one, so the order of the final
    // packs decides which is offered. Final6 is the fallback when no pack covers both shortfalls.
    for (const IAPOfferPackItemData& pack : shelf.Packs.Data) {
        if (pack.GroupId == "Final" && pack.SoftCurrencyAmount >= softShortfall &&
            pack.HardCurrencyAmount >= hardShortfall) {
            return {{pack.Type, kFinalHours}};
        }
    }
    return {{Final6, kFinalHours}};
}

// Compares the purse with the dearest single item in each currency, not with the sum. If the
// dearest unlocked items cost 800 money and 30 tokens, a player with 1000 money and 20 tokens gets
// the offer; with 30 tokens there is none.
OfferPackChoice ConverterPacks(const OfferPackFacts& facts) {
    int highestMoney = 0, highestTokens = 0;
    for (const HangarItemState& item : facts.Hangar) {
        if (item.Sold || item.Locked) continue;
        int& highest = item.PriceType == PriceType::Money ? highestMoney : highestTokens;
        highest = std::max(highest, item.Amount);
    }
    if (facts.Tokens >= highestTokens && facts.Money >= highestMoney) return {};
    int hours = kConverterLongHours;
    const auto last = std::ranges::find_if(facts.Active, [](const ActiveOfferPack& pack) {
        return std::ranges::find(kConverterTypes, pack.Type) != std::end(kConverterTypes);
    });
    if (last != facts.Active.end()) {
        if (facts.Now < EndOf(*last, kCooldownHours)) return {};
        // The length alternates: 24 hours the first time, 12 after a recorded 24, then 24 again.
        hours = last->Duration == kConverterLongHours ? kConverterShortHours : kConverterLongHours;
    }
    return {{Converter1, hours}, {Converter2, hours}};
}

OfferPackChoice LadderPacks(const OfferPackFacts& facts, const OfferPackShelf& shelf) {
    // Offers come in neighbouring pairs, so the lowest recorded step names the pair offered last;
    // -1 means that no ladder pack is recorded.
    int lowest = -1;
    for (const ActiveOfferPack& pack : facts.Active) {
        const int step = LadderStep(pack.Type);
        if (step != -1 && (lowest == -1 || step < lowest)) lowest = step;
    }
    const bool boughtLadderPack =
        std::ranges::any_of(facts.Purchased, [](OfferPackType type) { return LadderStep(type) != -1; });
    int next = -1;
    if (!facts.LastPurchasedProductId.empty()) {
        next = PositionOf(shelf.TokenPacks, facts.LastPurchasedProductId);
        // A match among the cash packs takes precedence over one among the token packs.
        if (const int cash = PositionOf(shelf.CashPacks, facts.LastPurchasedProductId); cash != -1) next = cash;
    }
    // Without a matching last purchase, a player who has bought from the ladder goes up a step and
    // any other goes down. After Medium1 with Medium2 the lowest step is 2: a buyer gets step 3,
    // Medium2 with Large1, and a non-buyer step 1, Small2 with Medium1. With neither record nor
    // purchase the start is step 1.
    if (next == -1) next = boughtLadderPack ? lowest + 1 : lowest != -1 ? lowest - 1 : 1;
    // The upper bound is 4, not 5, because step + 1 is read below: a purchase at position 5 still
    // yields Large1 with Large2.
    const int step = std::clamp(next, 0, kLadderLength - 2);
    const OfferPackType first = kLadder[step];
    // The need is measured to suit the pair's first pack: small ones against the unlocked items of
    // the latest season, medium ones against all of that season, large ones against every season.
    // Without a shortfall nothing is offered.
    const bool unlock = first == Small1 || first == Small2, allSeason = first == Large1 || first == Large2;
    if (!HasShortfall(facts, GetTotalCurrenciesAmountRequired(facts, unlock, allSeason))) return {};
    return {{first, kLadderHours}, {kLadder[step + 1], kLadderHours}};
}

}  // namespace

// Needs a recorded entry, no purchase of the type or its group, and time left. At the exact end
// tick the offer is over. The bare marker has zero hours from tick 0, so it is not active.
bool IsActive(const OfferPackFacts& facts, const OfferPackShelf& shelf, OfferPackType type) {
    const ActiveOfferPack* entry = FirstOf(facts.Active, type);
    if (entry == nullptr || std::ranges::find(facts.Purchased, type) != facts.Purchased.end()) return false;
    // Buying one pack of a group ends the offer of the whole group.
    if (const IAPOfferPackItemData* pack = shelf.Packs.GetDataFromType(type)) {
        for (const OfferPackType bought : facts.Purchased) {
            const IAPOfferPackItemData* other = shelf.Packs.GetDataFromType(bought);
            if (other != nullptr && other->GroupId == pack->GroupId) return false;
        }
    }
    return facts.Now < EndOf(*entry);
}

bool IsAnyActive(const OfferPackFacts& facts, const OfferPackShelf& shelf) {
    return std::ranges::any_of(facts.Active,
                               [&](const ActiveOfferPack& pack) { return IsActive(facts, shelf, pack.Type); });
}

bool IsStarterPackShowed(const std::vector<ActiveOfferPack>& active) {
    return std::ranges::any_of(active, IsStarter);
}

std::pair<int, int> GetTotalCurrenciesAmountRequired(const OfferPackFacts& facts, bool unlock, bool allSeason) {
    // The pair's default constructor sets both sums to 0.
    std::pair<int, int> total;
    for (const HangarItemState& item : facts.Hangar) {
        if (item.Sold || (unlock && item.Locked)) continue;
        // Season indices start at 0: with three seasons only items of index 2 pass.
        if (!allSeason && item.SeasonIndex != facts.SeasonCount - 1) continue;
        if (item.PriceType == PriceType::Money) total.first += item.Amount;
        if (item.PriceType == PriceType::Token) total.second += item.Amount;
    }
    return total;
}

OfferPackDecision GetBestOffers(const OfferPackFacts& given, const OfferPackShelf& shelf, OfferPackScreen screen) {
    if (!given.OffersOn || IsAnyActive(given, shelf)) return {};
    // A copy, because the marker is added below and must count in the cooldown of this same call.
    OfferPackFacts facts = given;
    OfferPackDecision decision;
    if (screen == OfferPackScreen::HangarTutorial) {
        // The hangar's first lesson is the starter's moment however late it comes. A newcomer who goes on from victory
        // to victory reaches it with two levels passed, when the hangar or the next start has left the marker.
        if (IsStarterPackOffered(facts.Active)) return {};
        if (facts.DoubleStarter) return {{{Starter1, kStarterHours}, {Starter2, kStarterHours}}};
        return {{{Starter, kStarterHours}}};
    }
    if (!IsStarterPackShowed(facts.Active)) {
        if (facts.FirstSeasonPassedLevels < 2) return {};
        // The marker ends the starter rule, and starts the cooldown from the clock's zero.
        facts.Active.push_back({Starter, 0, 0});
        decision.MarkStarterShown = true;
    }
    // From here on the decision is returned even without offers, since it may carry the marker
    // that the caller has to store.
    if (facts.TutorialActive) return decision;
    int64_t cooldownEnd = 0;
    // The latest end among all recorded packs counts. A 24-hour starter begun at hour 10 blocks
    // new offers until hour 58, and the marker alone until hour 24.
    for (const ActiveOfferPack& pack : facts.Active) cooldownEnd = std::max(cooldownEnd, EndOf(pack, kCooldownHours));
    if (facts.Now < cooldownEnd) return decision;

    if (facts.LastLevelNumber > kFinalPacksAfterLevel) {
        // The branches exclude each other, in this order: past level 54 a long absence brings no
        // return pack, and during a long absence the hangar offers nothing.
        decision.Offers = FinalPacks(facts, shelf, screen);
    } else if (facts.Absence > TimeSpan::FromDays(kLongAbsenceDays)) {
        if (screen == OfferPackScreen::SeasonScreen) decision.Offers = {{Return, kReturnHours}};
    } else if (screen == OfferPackScreen::HangarScreen) {
        decision.Offers = facts.PurchaseCount < 1 ? ConverterPacks(facts) : LadderPacks(facts, shelf);
    }
    return decision;
}

}  // namespace redoubt::offer_rules
