/*
 * Checks rules of the conveyor mode on hand-made data, with no game running: which card is dealt
 * next, how far the milestone line is filled and which obstacles may hide objects. DeckOf turns
 * weights into a config and DealMany counts what a CardDealer gives out. A dealer keeps state
 * between draws, so the order of calls on it matters.
 */
#include <map>

#include <gtest/gtest.h>

#include "liveops/events/live_ops_data.h"
#include "modes/conveyor/belt/card_dealer.h"
#include "modes/conveyor/conveyor_config.h"
#include "modes/conveyor/conveyor_mode_so.h"
#include "modes/conveyor/events/conveyor_liveops_manager.h"
#include "modes/conveyor/menu/milestone_track.h"
#include "records/level_layout.h"
#include "records/wave.h"

namespace redoubt {
namespace {

using enum ItemType;
using CardCounts = std::map<ItemType, int>;

// The map is walked in key order, so the turrets enter the config in the order of ItemType,
// however a test lists them.
ConveyorConfig DeckOf(const CardCounts& weights) {
    ConveyorConfig config;
    for (const auto& [kind, weight] : weights) {
        config.Turrets.emplace_back().Type = kind;
        config.Turrets.back().Probability = weight;
    }
    return config;
}

CardCounts DealMany(CardDealer& dealer, int count, bool canMirror = true, ItemType ignored = None) {
    CardCounts dealt;
    while (count-- > 0) ++dealt[dealer.GetRandomItemType(canMirror, ignored)];
    return dealt;
}

TEST(CardDealer, TheTutorialUsesUpTheOpeningAndThenGivesWay) {
    ConveyorConfig config = DeckOf({{Radar, 1}});
    config.TutorialItems = {MG};
    config.PredictableItems = {Cannon, Sniper};
    CardDealer dealer(config, {.dealsTutorialCards = true});
    // Radar is the only card in the deck, so it comes once the opening is used up. Cannon never
    // appears, because the tutorial's MG has taken the first of the two opening places.
    for (const ItemType expected : {MG, Sniper, Radar}) EXPECT_EQ(dealer.GetRandomItemType(false), expected);
}

TEST(CardDealer, APoolDealsItsGoldenBonusAndOnlyTheLatestWavesOdds) {
    const ConveyorConfig config = DeckOf({{MG, 98}, {MG3, 2}});
    CardDealer dealer(config, {.goldenPercent = 12.5f, .usesPool = true});
    dealer.AddWaveInfo(std::vector<ConveyorItemProbability>{{MG, 50}});
    dealer.AddWaveInfo(std::vector<ConveyorItemProbability>{{MG3, 3}, {Nuke, 9}});
    // MG3 has 2 of its own, 3 from the latest wave and 12 from the golden bonus, 17 in all. The
    // first wave's 50 MG are gone, and Nuke is not in the deck. The pool holds 98 + 17 = 115
    // cards, so dealing exactly that many gives fixed counts in whatever order they come.
    EXPECT_EQ(DealMany(dealer, 115), (CardCounts{{MG, 98}, {MG3, 17}}));
}

TEST(CardDealer, PassesOverLockedCardsMirrorsAndTheSwappedFamilyButAlwaysDeals) {
    ConveyorConfig config = DeckOf({{MG, 5}, {MG2, 5}, {Mirror, 5}, {Sniper, 5}, {Cannon, 1}});
    config.lockedItems = {Sniper, Cannon};
    CardDealer dealer(config, {.unlockedItems = {Cannon}});
    // Mirrors are off, MG3 rules out MG and MG2 as its family, and Sniper is locked. Cannon is
    // locked too, but the rules unlock it. Once that is cleared nothing is left, and the dealer
    // falls back to MG.
    EXPECT_EQ(DealMany(dealer, 30, false, MG3), (CardCounts{{Cannon, 30}}));
    dealer.rules.unlockedItems.clear();
    EXPECT_EQ(dealer.GetRandomItemType(false, MG3), MG);
}

TEST(MilestoneTrack, FillsTheLineFromHalfwayToHalfway) {
    const std::vector<ConveyorModeMileStoneReward> milestones{{{}, 10}, {{}, 20}, {{}, 30}};
    // Each milestone's number counts from the one before, so the marks lie at 10, 30 and 60. At 25
    // points one is reached and (25 - 10) / 20 = 0.75 of the way to the next is done. The left
    // half of a mark's line covers the second half of that way: (0.75 - 0.5) * 2 = 0.5.
    const MilestoneTrack at25(milestones, 25);
    EXPECT_EQ(at25.Reached(), 1);
    EXPECT_EQ(at25.WayTo(1), 0.75f);
    EXPECT_EQ(at25.LeftFill(1), 0.5f);
    EXPECT_EQ(MilestoneTrack(milestones, 15).RightFill(0), 0.5f);
    EXPECT_EQ(MilestoneTrack(milestones, 60).Reached(), 3);
    EXPECT_EQ(MilestoneTrack(milestones, 60).WayTo(3), 1);
    EXPECT_EQ(MilestoneTrack(milestones, -4).LeftFill(0), 0);
}

TEST(HiddenObjects, ARandomChoiceKeepsToTheKindsOnlyBesideListedCells) {
    LevelLayout layout;
    for (const ObstacleType kind : {ObstacleType::Rock, ObstacleType::Tree, ObstacleType::Tree}) {
        auto& obstacle = *layout.ObstacleCells.Cells.emplace_back(std::make_shared<ObstacleCellData>());
        obstacle.ObstacleType = kind;
        // The size already includes the new obstacle, so the rock is at x = 1 and the trees at 2
        // and 3.
        obstacle.Pos.x = static_cast<float>(layout.ObstacleCells.Cells.size());
    }
    EventObjectiveData objective{.minObject = 4, .maxObject = 5, .type = {ObstacleType::Rock}, .isRandom = true};
    // With no cells listed, the trees are chosen as well, and three places are accepted although
    // the minimum is 4.
    EXPECT_EQ(ChooseHidingPlaces(objective, layout).size(), 3u);
    objective.cells = {Vec3(9)};
    EXPECT_EQ(ChooseHidingPlaces(objective, layout), std::vector{Vec2(1, 0)});
}

}  // namespace
}  // namespace redoubt
