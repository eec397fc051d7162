/*
 * Checks on real matches how obstacles take damage, burn, pay out and shield a chained boss, and
 * tests the health bar's colour blend on its own. Match tests fill the layout before Start writes
 * it into the level file, then fetch obstacles by index, in the order placed.
 */
#include "app/utilities/utilities.h"
#include "engine/render/line.h"
#include "level/board/obstacle_cell.h"
#include "level/damage/health_bar.h"
#include "level/damage/obstacle_damageable.h"
#include "level/obstacles/chain_obstacle.h"
#include "tests/level/enemies/test_road.h"

namespace redoubt {
namespace {

class ObstacleTest : public TestRoad {
protected:
    void Place(ObstacleType type, Vec2 corner) { Add(layout.ObstacleCells, corner).ObstacleType = type; }
    static Ref<ObstacleDamageable> Obstacle(int index) { return ObstacleDamageable::AllObstacles.at(index); }
    static auto Chains() {
        return std::ranges::count_if(Scene::FindAll<Line>(),
                                     [](auto& line) { return line->Host().Name().starts_with("Chain"); });
    }
};

TEST_F(ObstacleTest, PaysOnceWhenNextToNoHealthIsLeft) {
    Place(ObstacleType::Tree, {3, 3});
    Start();
    const auto tree = Obstacle(0);
    tree->TakeDamage(tree->MaxHealth - 0.04f, false, true);
    EXPECT_FALSE(tree->IsDead);
    EXPECT_EQ(ObstacleDamageable::Changed.size(), 1);

    // Two hits of 0.02 use up the 0.04 left, so the tree is down by the second at the latest.
    // Money must grow by one Value, whichever hit fells it.
    for (int hit = 0; hit < 2; ++hit) tree->TakeDamage(0.02f, false, true);
    EXPECT_EQ(Match().Money, 100 + tree->Value);
    EXPECT_TRUE(ObstacleCell::AvailableObstacles.empty());
    EXPECT_TRUE(ObstacleDamageable::Changed.empty());
    EXPECT_EQ(ObstacleDamageable::Disabled, std::vector{0});
}

TEST_F(ObstacleTest, BurnsUntilTheFireGoesOutOrItFalls) {
    Place(ObstacleType::Tree, {3, 3});
    Start();
    const auto tree = Obstacle(0);
    BaseDamageable::AddEffect(*tree, {40}, 63, Utilities::FLAME_ID);
    // The 200 ticks outlast the 63 given to the effect, so a loss of exactly 40 is the fire's
    // whole damage.
    Tick(200);
    EXPECT_EQ(tree->MaxHealth - tree->CurrentHealth, 40);
    BaseDamageable::AddEffect(*tree, {1000}, 63, Utilities::FLAME_ID);
    Tick(63);
    EXPECT_EQ(Match().Money, 100 + tree->Value);
}

TEST_F(ObstacleTest, ABossIsSafeUntilItsLastChainIsGoneAndIsChainedAgainAfterARestart) {
    Place(ObstacleType::DarkBossTree, {8, 2});
    Place(ObstacleType::DarkTree, {2, 2});
    Place(ObstacleType::DarkTree, {15, 2});
    Start();
    const auto boss = Obstacle(0);
    for (const int anchor : {1, 2}) {
        boss->TakeDamage(10, false, true);
        EXPECT_EQ(boss->CurrentHealth, boss->MaxHealth);
        Obstacle(anchor)->TakeDamage(1e6f, false, true);
        RunSeconds(0.6f);
        EXPECT_EQ(Chains(), 2 - anchor);
    }
    EXPECT_TRUE(boss->Host().Find("Exposed")->IsActive());
    boss->TakeDamage(1e6f, false, true);
    EXPECT_TRUE(boss->IsDead);

    // The first restart follows a match whose chains are gone, the second one whose chains still
    // hang. Two each time means that chains are remade and none left over.
    for (int restart = 0; restart < 2; ++restart) {
        LevelSceneManager::LoadGame(MainMode::Main);
        TestGame::RunUntil([] { return !LevelSceneManager::IsLoading(); });
        RunSeconds(1);
        EXPECT_EQ(Chains(), 2);
        EXPECT_FALSE(Obstacle(0)->Host().Find("Exposed")->IsActive());
    }
}

TEST(HealthColor, BlendsNeighbouringStepsHoweverFewThereAre) {
    const std::vector<Color> steps{Colors::kClear, Colors::kWhite};
    EXPECT_EQ(HealthColor(steps, 1), Colors::kWhite);
    EXPECT_EQ(HealthColor(steps, -3), Colors::kClear);
    EXPECT_EQ(HealthColor({Colors::kInk}, 0.6f), Colors::kInk);
    // Five steps have four gaps: 0.6 * 4 = 2.4 lies 0.4 of the way from the third colour, alpha 0,
    // to the fourth, alpha 1.
    EXPECT_FLOAT_EQ(HealthColor({Colors::kInk, Colors::kInk, Colors::kClear, Colors::kWhite, Colors::kInk}, 0.6f).a,
                    0.4f);
}

}  // namespace
}  // namespace redoubt
