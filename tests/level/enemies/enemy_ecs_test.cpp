#include <random>
#include <set>

#include "app/utilities/utilities.h"
#include "base/numbers.h"
#include "engine/render/drawable.h"
#include "level/enemies/views/enemy_render.h"
#include "level/themes/in_game_theme.h"
#include "modes/endless/rouge_manager.h"
#include "tests/level/enemies/test_road.h"

namespace redoubt {
namespace {

using EnemyTest = TestRoad;

/// What a turret should aim at, found by looking at every enemy in turn.
int ForemostOfAll(Vec2 from, float reach, float innerRadius, EnemyCategory category, bool (*accepts)(Vec2)) {
    const std::span<const EnemySpot> spots = EnemyECS::Side(true).Spots();
    int best = -1;
    for (int index = 0; index < SizeOf(spots); ++index) {
        const EnemySpot& spot = spots[index];
        const Vec2 offset = spot.pos - from;
        const float squared = offset.x * offset.x + offset.y * offset.y;
        const float outer = reach + spot.radius;
        if (squared > outer * outer || squared <= innerRadius * innerRadius || spot.isInTunnel) continue;
        if (!Overlaps(spot.category, category) || !accepts(offset)) continue;
        if (spot.priority < (best < 0 ? INFINITY : spots[best].priority)) best = index;
    }
    return best;
}

TEST_F(EnemyTest, EscapesJustPastTheBaseForAHeartAndNoMoney) {
    Start();
    const auto first = Spawn(EnemyType::Jeep);
    Spawn(EnemyType::Jeep);
    const auto slow = Spawn(EnemyType::SimpleSoldier);
    TicksUntil([&] { return Enemies() < 3; });
    EXPECT_EQ(Enemies(), 1);
    EXPECT_EQ(slow->listIndex, 0);
    EXPECT_NEAR(first->pos.x, kLength + 0.5f + EnemyECS::PropOf(*first).box.y, 0.06f);
    EXPECT_EQ(Match().Health, 8);
    EXPECT_EQ(Match().Money, 100);
}

TEST_F(EnemyTest, OnlyAKillPaysAndOnlyAtTheNextStep) {
    Start();
    const auto enemy = Spawn(EnemyType::SimpleSoldier);
    EnemyECS::TakeDamage(*enemy, NAN);
    EXPECT_EQ(enemy->health, enemy->maxHealth);
    EnemyECS::TakeDamage(*enemy, enemy->health);
    EXPECT_EQ(Match().Money, 100);

    RougeManager cards;
    cards.globalMoneyIncrease = 1.5f;
    RougeManager::Instance = &cards;
    Tick();
    EXPECT_EQ(Match().Money, 108);  // 7.5 goes to the even neighbour.

    Spawn(EnemyType::Jeep);
    const int owed = Spawner().RemainedEnemy();
    EnemyECS::removeEnemy(0, true, true);
    EXPECT_EQ(std::tuple(Match().Money, Match().Health, Spawner().RemainedEnemy()), std::tuple(108, 10, owed));
}

TEST_F(EnemyTest, OneWithoutHealthLeavesAtTheNextStepHoweverItCameToHaveNone) {
    Start();
    const std::pair<const char*, void (*)()> ways[] = {
        {"shot after a step",
         [] {
             const auto enemy = Spawn(EnemyType::SimpleSoldier);
             Tick();
             EnemyECS::TakeDamage(*enemy, enemy->health);
         }},
        {"spawned dead",
         [] {
             Spawner().IncreaseRemainingEnemy(1, 0);
             EnemyECS::SpawnEnemy({.type = EnemyType::SimpleSoldier, .defaultDamage = 1e6f});
         }},
        // As when a duel goes back to a snapshot taken between the blow and the step.
        {"restored dead",
         [] {
             const auto enemy = Spawn(EnemyType::SimpleSoldier);
             EnemyECS::TakeDamage(*enemy, enemy->health);
             Tick();
             EnemyECS::Restore({enemy}, {});
         }},
    };
    for (const auto& [way, leaveWithoutHealth] : ways) {
        leaveWithoutHealth();
        ASSERT_EQ(Enemies(), 1) << way;
        Tick();
        EXPECT_EQ(Enemies(), 0) << way;
    }
}

TEST_F(EnemyTest, AnAreaReachesEveryEnemyInItOnceInTheOrderTheyCame) {
    Start();
    std::mt19937 random(11);
    // On a lattice of quarters, so that many stand exactly at the edge of an area, and more than a batch of the look
    // ahead fit in a large one.
    const auto stand = [&](int count) {
        for (int i = 0; i < count; ++i) {
            constexpr EnemyType kTypes[] = {EnemyType::Medium, EnemyType::Helicopter, EnemyType::Heavy1};
            const Vec2 pos{static_cast<float>(random() % 80) / 4, static_cast<float>(random() % 48) / 4 - 6};
            EnemyECS::SpawnEnemy({.type = kTypes[random() % 3], .place = EnemySpawn::Place{1, pos, 1}});
        }
    };
    const EnemySide& side = EnemyECS::Side(true);
    const auto inside = [](Vec2 centre, float reach) {
        return [=](const EnemySpot& spot) {
            const float outer = reach + spot.radius;
            return Utilities::LengthSquared(spot.pos - centre) <= outer * outer;
        };
    };
    const auto reachedIn = [&](Vec2 centre, float reach) {
        std::vector<int> reached;
        side.AffectWhere(centre, reach, inside(centre, reach),
                         [&](EnemyVar& enemy) { reached.push_back(enemy.listIndex); });
        return reached;
    };
    // A board of one enemy a cell or so, and one crowded enough that a look passes the cells outside its circle by.
    for (const int count : {300, 2400}) {
        stand(count - side.Count());
        for (const float reach : {0.25f, 1.f, 2.5f, 40.f}) {
            for (int step = 0; step <= 100; ++step) {
                const Vec2 centre{-3 + 0.25f * static_cast<float>(step), 6 - 0.125f * static_cast<float>(step)};
                std::vector<int> wanted;
                for (int index = 0; index < side.Count(); ++index) {
                    if (inside(centre, reach)(side.Spots()[index])) wanted.push_back(index);
                }
                ASSERT_EQ(reachedIn(centre, reach), wanted)
                    << count << " enemies, reach " << reach << " about " << centre.x << ", " << centre.y;
            }
        }
    }

    // A look within another is answered as truly, and leaves the outer one's to go on.
    std::vector<std::vector<int>> inner;
    std::vector<int> outer;
    side.AffectWhere({10, 0}, 2, inside({10, 0}, 2), [&](EnemyVar& enemy) {
        outer.push_back(enemy.listIndex);
        inner.push_back(reachedIn(enemy.pos, 1));
    });
    ASSERT_FALSE(outer.empty());
    EXPECT_EQ(outer, reachedIn({10, 0}, 2));
    for (size_t at = 0; at < outer.size(); ++at) EXPECT_EQ(inner[at], reachedIn(side.At(outer[at]).pos, 1)) << at;
}

TEST_F(EnemyTest, IsHiddenOnlyWhileWhollyInsideATunnelAndRisesOnABridge) {
    layout.TunnelsInfo.Tunnels = {{0, 2, 5}};
    layout.BridgesInfo.Bridges = {{0, 8, 9}};
    Start();
    const auto enemy = Spawn(EnemyType::SimpleSoldier);
    const auto layer = [&] { return enemy->Go->GetSortingGroup().Layer(); };
    const auto isTarget = [&] { return EnemyECS::Side(true).Foremost({0, 0}, 99, 0, EnemyCategory::Both) == 0; };

    const std::tuple<const char*, float, bool> stages[] = {
        {"Underground", 2.2f, false}, {"Enemy", 4.8f, true}, {"EnemyBridge", 7.2f, true}, {"Enemy", 9.8f, true}};
    for (const auto& [name, traveled, isSeen] : stages) {
        TicksUntil([&, wanted = SortingLayer(name)] { return layer() == wanted; });
        EXPECT_NEAR(enemy->pos.x - 0.5f, traveled, 0.03f) << name;
        EXPECT_EQ(isTarget(), isSeen) << name;
    }
}

// The tick passes by the tunnels and bridges while an enemy is far from the ends of every one: it must still come to
// each stretch in the very tick that a look at all of them in every tick would, where they overlap or touch too.
TEST_F(EnemyTest, EntersAndLeavesEachTunnelAndBridgeInTheTickThatItReachesItsEnd) {
    const std::vector<PathSpan> tunnels = {{0, 3, 8}, {0, 2, 6}, {0, 8, 10}};
    const std::vector<PathSpan> bridges = {{0, 11, 13}, {0, 12.5f, 15}};
    layout.TunnelsInfo.Tunnels = tunnels;
    layout.BridgesInfo.Bridges = bridges;
    Start();
    const auto enemy = Spawn(EnemyType::SimpleSoldier);
    const float half = EnemyECS::PropOf(*enemy).box.y;
    // As the tick looks at a side's stretches in their order; a bridge holds an enemy from a cell before it.
    const auto track = [&](const std::vector<PathSpan>& spans, float margin, float traveled, int current) {
        for (int index = 0; index < SizeOf(spans); ++index) {
            const bool isInside = traveled - half >= spans[index].StartPoint - margin &&
                                  traveled + half <= spans[index].EndPoint + margin;
            if (isInside && current < 0) current = index;
            if (!isInside && current == index) current = -1;
        }
        return current;
    };
    int tunnel = -1;
    int bridge = -1;
    std::set<int> tunnelsSeen;
    std::set<int> bridgesSeen;
    for (int tick = 0; Enemies() == 1; ++tick) {
        Tick();
        if (Enemies() == 0) break;
        const float traveled = enemy->PathLength - enemy->priority;
        tunnel = track(tunnels, 0, traveled, tunnel);
        bridge = track(bridges, 1, traveled, bridge);
        ASSERT_EQ(std::pair(enemy->TunnelIndex, enemy->BridgeIndex), std::pair(tunnel, bridge))
            << "tick " << tick << ", " << traveled << " along";
        tunnelsSeen.insert(tunnel);
        bridgesSeen.insert(bridge);
    }
    EXPECT_EQ(tunnelsSeen, (std::set<int>{-1, 0, 1, 2}));
    EXPECT_EQ(bridgesSeen, (std::set<int>{-1, 0, 1}));
}

TEST_F(EnemyTest, TheForemostInReachIsFoundAsByLookingAtEveryEnemy) {
    Start();
    std::mt19937 random(7);
    const auto stand = [&](Vec2 pos) {
        constexpr EnemyType kTypes[] = {EnemyType::Medium, EnemyType::Helicopter, EnemyType::Heavy1};
        const EnemySpawn::Place place{1, pos, static_cast<float>(random() % 6)};
        EnemyECS::SpawnEnemy({.type = kTypes[random() % 3], .place = place});
    };
    // On a lattice of quarters, so that many stand exactly at the edge of a reach.
    for (int i = 0; i < 300; ++i)
        stand({static_cast<float>(random() % 80) / 4, static_cast<float>(random() % 48) / 4 - 6});

    struct Search {
        float reach;
        float innerRadius;
        EnemyCategory category;
        bool (*accepts)(Vec2);
    };
    const auto any = [](Vec2) { return true; };
    const Search searches[] = {{2.5f, 0, EnemyCategory::Both, any},
                               {4, 1.5f, EnemyCategory::Simple, any},
                               {1, 0, EnemyCategory::Aircraft, any},
                               {0.25f, 0, EnemyCategory::Both, any},
                               {3, 0, EnemyCategory::Both, [](Vec2 offset) { return offset.x >= 0; }},
                               {40, 0, EnemyCategory::Both, any}};
    const auto expectAsOfAll = [&](const char* board) {
        for (const Search& search : searches) {
            // Every half cell from (-3, -8) to (24, 8).
            for (int column = 0; column <= 54; ++column) {
                for (int row = 0; row <= 32; ++row) {
                    const float x = -3 + 0.5f * static_cast<float>(column), y = -8 + 0.5f * static_cast<float>(row);
                    const int found = EnemyECS::Side(true).Foremost({x, y}, search.reach, search.innerRadius,
                                                                    search.category, search.accepts);
                    ASSERT_EQ(found,
                              ForemostOfAll({x, y}, search.reach, search.innerRadius, search.category, search.accepts))
                        << board << ", reach " << search.reach << " from " << x << ", " << y;
                }
            }
        }
    };
    expectAsOfAll("as placed");

    // Those that move, leave and come are found where they are now, and one far off stretches the board.
    Tick(3);
    expectAsOfAll("moved");
    EnemyECS::removeEnemy(0, false, true);
    EnemyECS::removeEnemy(100, false, true);
    stand({400, 2});
    stand({5, 0.5f});
    expectAsOfAll("changed");

    // On a board crowded enough that a search passes the cells outside its circle by, and after many have gone
    // between two looks, from anywhere in the list, both fewer and more than the grid keeps count of.
    EnemyECS::removeEnemy(EnemyECS::Side(true).Count() - 2, false, true);  // The one far off.
    for (int i = 0; i < 2100; ++i)
        stand({static_cast<float>(random() % 80) / 4, static_cast<float>(random() % 48) / 4 - 6});
    expectAsOfAll("crowded");
    for (const int leaving : {9, 40}) {
        for (int i = 0; i < leaving; ++i) EnemyECS::removeEnemy((i * 37) % EnemyECS::Side(true).Count(), false, true);
        expectAsOfAll(leaving < 16 ? "a few gone" : "many gone");
    }
}

TEST_F(EnemyTest, EffectsOfOneSourceRenewAndThoseOfTwoAddUp) {
    Start();
    const auto enemy = Spawn(EnemyType::Heavy1);
    EnemyECS::addEffect(*enemy, TarEffect{0.5f}, 60, Utilities::TAR_ID);
    Tick(10);
    EnemyECS::addEffect(*enemy, TarEffect{0.9f}, 60, Utilities::TAR_ID);
    EXPECT_EQ(enemy->slowDown, 0.5f);
    EXPECT_EQ(TicksUntil([&] { return enemy->slowDown == 0; }), 60);

    const Vec2 place = enemy->pos;
    EnemyECS::addEffect(*enemy, FreezeEffect{}, 63, Utilities::STUN_ID);
    for (const char* turret : {"a", "b", "b"}) {
        EnemyECS::addEffect(*enemy, FlameThrowerEffect{40}, 63, {Utilities::FLAME_ID, turret});
    }
    Tick(63);
    EXPECT_EQ(enemy->pos, place);
    EXPECT_EQ(enemy->maxHealth - enemy->health, 80);
    EXPECT_TRUE(enemy->effects.empty());
}

TEST_F(EnemyTest, AStunThatEndsLeavesTheTarOnAndTheTarThatEndsLeavesTheStun) {
    Start();
    const auto enemy = Spawn(EnemyType::Heavy1);
    EnemyECS::addEffect(*enemy, TarEffect{0.5f}, 60, Utilities::TAR_ID);
    EnemyECS::addEffect(*enemy, FreezeEffect{}, 20, Utilities::STUN_ID);
    Tick(20);
    EXPECT_EQ(enemy->slowDown, 0.5f);

    EnemyECS::addEffect(*enemy, FreezeEffect{}, 63, Utilities::STUN_ID);
    Tick(40);
    EXPECT_EQ(enemy->slowDown, 1);
    EXPECT_EQ(TicksUntil([&] { return enemy->slowDown == 0; }), 23);
}

TEST_F(EnemyTest, EveryKindWalksIsHitAndDies) {
    Start();
    int worth = 0;
    for (const EnemyType type : ValuesOf<EnemyType>()) {
        EnemyECS::TakeDamage(*Spawn(type), 1);
        worth += ValueOf(type);
    }
    Tick(63);
    RunFrames(5);
    for (const auto& enemy : EnemyECS::enemyList) {
        EXPECT_GT(enemy->pos.x, 0.9f);
        EXPECT_EQ(enemy->Go->Position(), enemy->pos);
    }
    KillAll();
    RunSeconds(3);
    EXPECT_EQ(Match().Money, 100 + worth);
}

TEST_F(EnemyTest, ABlowShowsOnTheViewWithTheNextFrameAndOnlyANewOne) {
    Start();
    const auto enemy = Spawn(EnemyType::Heavy1);
    const auto isBarShown = [&] { return enemy->Go->Host().Find("HealthBar")->IsActive(); };
    RunFrames(2);
    EXPECT_FALSE(isBarShown());
    EnemyECS::TakeDamage(*enemy, 1);
    EXPECT_FALSE(isBarShown());
    RunFrames(1);
    EXPECT_TRUE(isBarShown());

    // Put back from a duel's snapshot, it comes with a view of its own, which has no blow to show.
    EnemyECS::Restore({enemy}, {});
    RunFrames(2);
    EXPECT_FALSE(isBarShown());
    EnemyECS::TakeDamage(*enemy, 1);
    RunFrames(1);
    EXPECT_TRUE(isBarShown());
}

TEST_F(EnemyTest, FadesInAlongItsFirstCellsOnlyWhenItSetsOutFromBeyondTheField) {
    layout.Waypoints.WaypointsDatas.push_back({.Index = 1, .ID = 1, .Points = {{6, 3}, {6, 0}, {kLength, 0}}});
    layout.PersonnelCarriersInfo.PersonnelCarriers = {{.StartPos = {-9, 9, 0}, .TargetPos = {6.5f, 3.5f, 0}}};
    Start();
    const auto walker = Spawn(EnemyType::SimpleSoldier);
    const auto alphaOf = [](const std::shared_ptr<EnemyVar>& enemy) { return enemy->Go->GetSortingGroup().GetAlpha(); };
    RunFrames(1);
    EXPECT_EQ(alphaOf(walker), 0);
    for (const float alpha : {0.5f, 1.f}) {
        TicksUntil([&] { return walker->pos.x - 0.5f >= alpha * 1.5f; });
        RunFrames(1);
        EXPECT_NEAR(alphaOf(walker), alpha, 0.05f);
    }

    // A carrier's troops step out where it has landed, and a dropped enemy lands on the road: both are in sight at
    // once.
    Spawner().IncreaseRemainingEnemy(2, 0);
    const auto landed = EnemyECS::SpawnEnemy({.type = EnemyType::SimpleSoldier, .wayPointIndex = 1});
    const auto dropped = EnemyECS::SpawnEnemy(
        {.type = EnemyType::SimpleSoldier, .place = {{.pointIndex = 1, .pos = {3, 0.5f}, .fixedPriority = 17}}});
    RunFrames(1);
    EXPECT_EQ(alphaOf(landed), 1);
    EXPECT_EQ(alphaOf(dropped), 1);

    // A view taken again from the pool does not keep the last one's fading.
    KillAll();
    RunFrames(1);
    EXPECT_EQ(alphaOf(Spawn(EnemyType::SimpleSoldier)), 0);
}

TEST_F(EnemyTest, ALevelsThemeDressesTheKindsItNamesAndLeavesTheRestAsUsual) {
    inGameTheme = "winter";
    Start();
    const Object& soldier = Spawn(EnemyType::SimpleSoldier)->Go->Host();
    const Object& jeep = Spawn(EnemyType::Jeep)->Go->Host();
    EXPECT_TRUE(soldier.Find("Figure/Body/Cap"));
    EXPECT_TRUE(jeep.Find("Figure/Body/Turret"));
    EXPECT_FALSE(jeep.Find("Figure/Body/Cap"));
    EXPECT_FALSE(InGameThemeRepo::Instance()->getTheme("Winter"));
}

}  // namespace
}  // namespace redoubt
