#include <random>
#include <set>
#include <tuple>

#include <fmt/core.h>
#include <gmock/gmock.h>

#include "engine/assets/template.h"
#include "engine/render/camera.h"
#include "engine/render/draw_frame.h"
#include "engine/render/line.h"
#include "engine/render/particles.h"
#include "engine/render/screen.h"
#include "engine/render/sprite.h"
#include "engine/render/trail.h"
#include "engine/scene/random.h"
#include "engine/scene/time.h"
#include "tests/engine/render/pixels.h"
#include "tests/engine/test_stage.h"

namespace redoubt {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::SizeIs;

/// A camera on the origin, to which a cell is 100 screen units.
class BoardTest : public testing::Test {
protected:
    BoardTest() {
        camera->SetSize(3.6f);
        camera->SetBackground(Colors::kBlack);
    }

    static Ref<Object> Build(const std::string& yaml) {
        static int count = 0;
        const std::string name = fmt::format("thing_{}", ++count);
        const TestDocuments documents{{name, yaml}};
        return Template<>::Load(name).Create();
    }

    /// The red of each quad, from back to front.
    static std::vector<int> PaintedReds() {
        std::vector<int> reds;
        for (auto quads = PaintFrame().Vertices(); !quads.empty(); quads = quads.subspan(4)) {
            reds.push_back(quads[0].color.r);
        }
        return reds;
    }

    Pixel ColorAt(Vec2 position) const {
        const Vec2 point = camera->WorldToScreen(position);
        return At(CaptureFrame(), static_cast<int>(point.x), static_cast<int>(point.y));
    }

    const Ref<Camera> camera = Object::Create("Camera")->Add<Camera>();
};

TEST_F(BoardTest, SortsByLayerThenOrderThenTreeAndAGroupAsOne) {
    const Ref<Object> board = Build(R"(
children:
  Top: {Sprite: {picture: white, color: "#070000", layer: Effect, order: -5}}
  Tank:
    Sprite: {picture: white, color: "#040000", layer: Overlay}
    SortingGroup: {layer: Enemy, order: 2}
    children:
      Gun: {Sprite: {picture: white, color: "#050000", order: 99}}
      Shadow: {Sprite: {picture: white, color: "#030000", order: -1}}
  Next: {Sprite: {picture: white, color: "#060000", layer: Enemy, order: 2}}
  Under: {Sprite: {picture: white, color: "#020000", layer: Enemy, order: 1}}
  Ground: {Sprite: {picture: white, color: "#010000", layer: Background}}
  Off: {active: false, Sprite: {picture: white}}
  Disabled: {Sprite: {picture: white, enabled: false}}
  Far: {position: [50, 0], Sprite: {picture: white}}
)");
    EXPECT_THAT(PaintedReds(), ElementsAre(1, 2, 3, 4, 5, 6, 7));

    board->Find("Tank")->Get<SortingGroup>()->SetLayer("Underground");
    board->Find("Gun")->SetParent(board);
    EXPECT_THAT(PaintedReds(), ElementsAre(3, 4, 1, 5, 2, 6, 7));

    board->Add<InterfaceRoot>();
    EXPECT_THAT(PaintedReds(), ElementsAre());
}

// The board paints from a list of what runs: switching objects off and on, as pools do, and moving them among their
// siblings must leave each where the tree puts it.
TEST_F(BoardTest, KeepsTheTreesOrderAsThingsComeGoAndMove) {
    const Ref<Object> board = Build(R"(
children:
  A: {Sprite: {picture: white, color: "#010000"}}
  Group:
    SortingGroup: {order: 1}
    children:
      B: {Sprite: {picture: white, color: "#020000", order: 5}}
      C: {Sprite: {picture: white, color: "#030000", order: -5}}
  D: {Sprite: {picture: white, color: "#040000"}}
)");
    EXPECT_THAT(PaintedReds(), ElementsAre(1, 4, 3, 2));

    board->Find("A")->SetActive(false);
    EXPECT_THAT(PaintedReds(), ElementsAre(4, 3, 2));
    board->Find("A")->SetActive(true);
    EXPECT_THAT(PaintedReds(), ElementsAre(1, 4, 3, 2));

    board->Find("B")->Get<Sprite>()->SetOrder(-9);
    EXPECT_THAT(PaintedReds(), ElementsAre(1, 4, 2, 3));
    board->Find("B")->Get<Sprite>()->SetOrder(5);

    // Without its group the parts sort among the rest.
    board->Find("Group")->Get<SortingGroup>()->SetEnabled(false);
    EXPECT_THAT(PaintedReds(), ElementsAre(3, 1, 4, 2));
    board->Find("Group")->Get<SortingGroup>()->SetEnabled(true);
    EXPECT_THAT(PaintedReds(), ElementsAre(1, 4, 3, 2));

    board->Find("D")->MoveToBack();
    EXPECT_THAT(PaintedReds(), ElementsAre(4, 1, 3, 2));
    Object::Create("E", board)->Add<Sprite>()->SetPicture(Picture::White());
    board->Find("D")->Destroy();
    EXPECT_THAT(PaintedReds(), ElementsAre(1, 255, 3, 2));

    // A part that leaves its group before the group goes is painted, and stops, as any other.
    board->Find("C")->SetParent(board);
    board->Find("Group")->Destroy();
    RunFrames(1);
    board->Find("C")->SetActive(false);
    EXPECT_THAT(PaintedReds(), ElementsAre(1, 255));
}

// What the board paints is kept sorted as things come, go and change order a few at a time: it must always be what
// sorting them all afresh gives. So must what a group paints, which it keeps in itself while it is few.
TEST_F(BoardTest, StaysInOrderThroughManySmallChanges) {
    for (const auto& [grouped, count] : {std::pair(false, 40), std::pair(true, 12)}) {
        const Ref<Object> board = Object::Create(grouped ? "group" : "board");
        if (grouped) board->Add<SortingGroup>();
        std::vector<Ref<Sprite>> sprites;
        for (int i = 0; i < count; ++i) {
            sprites.push_back(Object::Create(fmt::format("{}", i), board)->Add<Sprite>());
            sprites.back()->SetPicture(Picture::White());
            sprites.back()->SetColor(Color(static_cast<float>(i + 1) / 255, 0, 0));
        }
        std::mt19937 chance(7);
        std::set<std::size_t> sizes;
        for (int round = 0; round < 60; ++round) {
            for (int change = 0; change < 3; ++change) {
                Sprite& sprite = *sprites[chance() % count];
                chance() % 2 ? sprite.Host().SetActive(!sprite.Host().IsActive())
                             : sprite.SetOrder(static_cast<int>(chance() % 5));
            }
            std::vector<int> expected;
            for (int i = 0; i < count; ++i) {
                if (sprites[i]->Host().IsActive()) expected.push_back(i);
            }
            std::ranges::stable_sort(expected, {}, [&](int i) { return sprites[i]->Order(); });
            for (int& red : expected) red += 1;
            ASSERT_EQ(PaintedReds(), expected) << (grouped ? "grouped, " : "") << "round " << round;
            sizes.insert(expected.size());
        }
        // The group's part has been both few enough to keep in it and too many.
        if (grouped) {
            EXPECT_TRUE(sizes.contains(4) && sizes.contains(10));
        }
        board->Destroy();
        RunFrames(1);
    }
}

// What joins the trees as a last child, and a drawable added as the last of its object, are numbered where they
// join, without walking the trees again: every list the board paints from must then be what a walk of the whole
// trees gives.
TEST_F(BoardTest, NumbersWhatJoinsTheTreesAsAWalkOfThemWould) {
    const Ref<Object> board = Build(R"(
children:
  A: {Sprite: {order: 1}}
  Tank:
    SortingGroup: {order: 1}
    children:
      Gun: {Sprite: {order: 1}}
      Hull: {Sprite: {}}
  Pool: {}
  Deep: {children: {Inner: {Sprite: {order: 1}}}}
  Interface: {Sprite: {}}
)");
    board->Find("Interface")->Add<InterfaceRoot>();
    const auto add = [](const Ref<Object>& parent, int order = 1) {
        const Ref<Object> object = Object::Create("added", parent);
        object->Add<Sprite>()->SetOrder(order);
        return object;
    };
    const TestDocuments documents{{"copy", R"(
Sprite: {order: 1}
SortingGroup: {order: 1}
children:
  Part: {Sprite: {order: 1}, children: {Inner: {Sprite: {}}}}
  Plain: {}
)"}};
    const auto copy = [](const Ref<Object>& parent) { return Template<>::Load("copy").Create(parent); };
    const auto find = [&](std::string_view path) { return board->Find(path); };

    struct Step {
        std::string_view what;
        std::function<void()> change;
        bool walks = false;
    };
    const std::vector<Step> steps{
        {"a copy into the pool", [&] { copy(find("Pool")); }},
        {"another, and into it", [&] { add(copy(find("Pool"))->Find("Part")); }},
        {"into a group's tree", [&] { add(find("Tank")); }},
        {"below a part of a group", [&] { add(find("Gun")); }},
        {"at the top", [&] { add(nullptr); }},
        {"deep down and beside it",
         [&] {
             add(add(find("Inner")));
             add(find("Deep"));
         }},
        {"a drawable on an object with children", [&] { find("Deep")->Add<Sprite>()->SetOrder(1); }},
        {"another group on a group's object", [&] { find("Tank")->Add<SortingGroup>()->SetOrder(1); }},
        {"a part moved out of its group", [&] { find("Gun")->SetParent(find("Pool")); }},
        {"a group moved into another", [&] { find("Pool")->Child(0).SetParent(find("Tank")); }},
        {"several at once",
         [&] {
             copy(find("A"));
             add(find("A"));
             copy(find("Tank"));
             add(find("Deep"), 0);
             find("Hull")->Add<Sprite>();
         }},
        {"below the interface", [&] { copy(find("Interface")); }},
        {"with a group switched off",
         [&] {
             find("Tank")->Get<SortingGroup>()->SetEnabled(false);
             add(find("Tank"));
         }},
        {"out of a group that goes, and on again",
         [&] {
             const Ref<Object> held = copy(find("Deep"));
             PaintedListsForTesting(false);
             const Ref<Object> part = held->Find("Part");
             part->SetActive(false);
             part->SetParent(find("Deep"));
             held->Destroy();
             RunFrames(1);
             part->SetActive(true);
         }},
        {"a move among siblings", [&] { find("Tank")->MoveToBack(); }, true},
        {"a first group on an object", [&] { find("Deep")->Add<SortingGroup>(); }, true},
        {"out below the interface", [&] { find("Pool")->SetParent(find("Interface")); }, true},
    };
    PaintedListsForTesting(false);
    for (const Step& step : steps) {
        const std::uint64_t walks = BoardWalksForTesting();
        step.change();
        const auto mended = PaintedListsForTesting(false);
        EXPECT_EQ(BoardWalksForTesting() - walks, step.walks ? 1 : 0) << step.what;
        EXPECT_EQ(mended, PaintedListsForTesting(true)) << step.what;
        RunFrames(1);
    }

    // Each that joins takes a part of the room left: repeated far enough, under one parent or one inside another,
    // it runs out, and the trees are walked whole. Just before, what is numbered in the last of the room must still
    // be in order; walking the trees to compare would make room again, so the same is grown anew to there.
    for (const bool nested : {false, true}) {
        std::vector<Ref<Object>> grown;
        const auto grow = [&](int most) {
            PaintedListsForTesting(true);
            Ref<Object> parent = find("A");
            for (int i = 0; i < most; ++i) {
                grown.push_back(add(parent, i % 3));
                if (nested) parent = grown.back();
                const std::uint64_t walks = BoardWalksForTesting();
                PaintedListsForTesting(false);
                if (BoardWalksForTesting() != walks) return i;
            }
            return most;
        };
        const int ranOut = grow(1000);
        ASSERT_LT(ranOut, 1000) << "nested " << nested;
        for (const Ref<Object>& object : grown) object->Destroy();
        RunFrames(1);
        EXPECT_EQ(grow(ranOut), ranOut) << "nested " << nested;
        EXPECT_EQ(PaintedListsForTesting(false), PaintedListsForTesting(true)) << "nested " << nested;
    }
}

TEST_F(BoardTest, AnUnknownPictureOrLayerIsADataError) {
    for (const std::string field : {"picture", "layer"}) {
        EXPECT_THAT([&] { Build("Sprite: {" + field + ": nonsense}"); },
                    testing::ThrowsMessage<DataError>(AllOf(HasSubstr(field), HasSubstr("nonsense"))));
    }
}

TEST_F(BoardTest, AFlippedSpriteFillsFromItsOtherEnd) {
    Build(R"({position: [1, 1], Sprite: {picture: white, color: "#f00", size: [4, 1], fill: 0.25, flipX: true}})");
    EXPECT_THAT(ColorAt({2.5f, 1.4f}), Is(kRed));
    EXPECT_THAT(ColorAt({1.9f, 1}), Is(kBlack));
}

TEST_F(BoardTest, ShakesAndWavesMoveThePictureForAWhileButNeverTheTaps) {
    Build("Sprite: {picture: battle/turrets/pad_1, size: [6, 6]}");
    camera->SetPosition({2, 1});
    const Bitmap calm = CaptureFrame();
    const std::function<void()> effects[] = {[&] { camera->Shake(2, 4, 0, 0.6f); }, [&] { camera->Wave(0.6f); }};
    for (const auto& start : effects) {
        start();
        RunSeconds(0.25f);
        EXPECT_FALSE(CaptureFrame().pixels == calm.pixels);
        EXPECT_LT(glm::distance(camera->ScreenToWorld({740, 360}), Vec2(3, 1)), 1e-4f);
        RunSeconds(0.4f);
        EXPECT_TRUE(CaptureFrame().pixels == calm.pixels);
    }
}

// A wave's ripple is a light over the board: the board's own quads stay where they were, and it adds a band of a few
// dozen, where bending the whole board had drawn it to a canvas of the screen's size and then thousands of quads.
TEST_F(BoardTest, AWaveLightsTheBoardWithoutBendingIt) {
    Build("Sprite: {picture: battle/turrets/pad_1, size: [6, 6]}");
    const auto positions = [] {
        std::vector<Vec2> all;
        for (const Painter::Vertex& vertex : PaintFrame().Vertices()) all.push_back(vertex.position);
        return all;
    };
    const std::vector<Vec2> calm = positions();
    camera->Wave(0.6f);
    RunSeconds(0.25f);
    const std::vector<Vec2> rippled = positions();
    ASSERT_GT(rippled.size(), calm.size());
    EXPECT_LE(rippled.size() - calm.size(), 4u * 100);
    EXPECT_TRUE(std::equal(calm.begin(), calm.end(), rippled.begin()));
}

TEST_F(BoardTest, APhotographOutlivesWhatItShows) {
    const Ref<Object> square = Build(R"({position: [0, 2], Sprite: {picture: white, color: "#f00"}})");
    const Picture photograph = camera->Photograph(256, 256);
    square->Destroy();
    Object::Create("Print")->Add<Sprite>()->SetPicture(photograph);
    EXPECT_THAT(ColorAt({0, 1.1f}), Is(kRed));
    EXPECT_THAT(ColorAt({0, -1.1f}), Is(kBlack));
}

TEST_F(BoardTest, DashesCarryOnRoundABendAndPastRepeatedPoints) {
    Build(R"(Line: {points: [[0, 0], [1.5, 0], [1.5, 0], [1.5, 3]], color: "#f00", width: 0.2, dash: 1, gap: 1})");
    for (const Vec2 on : {Vec2(0.5f, 0), Vec2(1.5f, 1)}) EXPECT_THAT(ColorAt(on), Is(kRed));
    for (const Vec2 off : {Vec2(1.2f, 0), Vec2(1.5f, 0.3f), Vec2(1.5f, 2)}) EXPECT_THAT(ColorAt(off), Is(kBlack));
}

TEST_F(BoardTest, ADashRunsOnThroughAPointOnAStraightStretchInOnePiece) {
    Build(
        R"(Line: {points: [[-1.5, 0], [-0.6, 0], [0.3, 0], [1.5, 0]], color: "#f00", width: 0.2, dash: 1, gap: 0.5})");
    EXPECT_THAT(PaintedReds(), SizeIs(2 * 3)) << "two dashes across a point each, of a core and two edges";
    for (const Vec2 on : {Vec2(-1, 0), Vec2(-0.6f, 0), Vec2(0.3f, 0), Vec2(0.9f, 0)})
        EXPECT_THAT(ColorAt(on), Is(kRed));
    for (const Vec2 off : {Vec2(-0.25f, 0), Vec2(1.25f, 0), Vec2(0.3f, 0.2f)}) EXPECT_THAT(ColorAt(off), Is(kBlack));
}

// Where the dashes leave no gap, each begins at the corners where the one before it ended, round a bend too; with a
// gap, only the two pieces of the dash that is cut at the bend meet.
TEST_F(BoardTest, DashesWithoutAGapMeetEdgeToEdge) {
    for (const auto& [gap, quads, meetings] : {std::tuple{0.f, 7u, 6}, std::tuple{0.2f, 6u, 1}}) {
        const Ref<Object> band = Build(fmt::format(
            R"(Line: {{points: [[-1.5, 0], [0, 0], [0, 1.6]], picture: white, width: 0.2, dash: 0.5, gap: {},
                      color: "#f00", endColor: "#0f0"}})",
            gap));
        const auto vertices = PaintFrame().Vertices();
        ASSERT_EQ(vertices.size(), 4 * quads) << gap;
        int met = 0;
        for (std::size_t quad = 1; quad < quads; ++quad) {
            const Painter::Vertex *before = &vertices[4 * (quad - 1)], *after = &vertices[4 * quad];
            const bool meets = after[0].position == before[1].position && after[3].position == before[2].position;
            if (meets) {
                EXPECT_EQ(after[0].color, before[1].color) << quad;
                EXPECT_EQ(after[3].color, before[2].color) << quad;
                EXPECT_EQ(after[0].uv.y, before[0].uv.y) << "the picture's left edge stays on the left";
            }
            met += meets ? 1 : 0;
        }
        EXPECT_EQ(met, meetings) << gap;
        band->Destroy();
        RunFrames(1);
    }
}

TEST_F(BoardTest, ATrailFollowsAndRunsOut) {
    const Ref<Object> shot = Build(R"(Trail: {time: 0.5, color: "#f00", width: 0.2})");
    for (int frame = 0; frame <= 60; ++frame) {
        shot->SetPosition({frame / 15.f, 0});
        RunFrames(1);
    }
    EXPECT_THAT(ColorAt({2.1f, 0}), Is(kRed));
    EXPECT_THAT(ColorAt({1.9f, 0}), Is(kBlack));
    RunSeconds(0.6f);
    EXPECT_THAT(PaintedReds(), ElementsAre());
}

// A trail keeps what it measured of its marks from frame to frame; it must draw what a line through them draws, round
// bends gentle and sharp and straight on, and start afresh when its object is taken from a pool again elsewhere.
TEST_F(BoardTest, ATrailDrawsWhatALineThroughItsMarksDraws) {
    const std::string look = "picture: white, width: 0.2, dash: 0.15";
    const Ref<Object> tank = Build(fmt::format("Trail: {{{}, step: 0.2, time: 1000}}", look));
    // The dashes lie where they were laid, however far it has gone before.
    float laid = 0;
    const auto drive = [&](Vec2 from, std::initializer_list<Vec2> moves) {
        tank->SetPosition(from);
        tank->SetActive(true);
        RunFrames(1);
        std::vector<Vec2> marks{from};
        laid += 0.2f;
        for (const Vec2 move : moves) {
            marks.insert(marks.begin(), marks.front() + move);
            laid += glm::distance(marks[1], marks[0]);
            tank->SetPosition(marks.front());
            RunFrames(1);
        }
        const std::vector<Painter::Vertex> trail(PaintFrame().Vertices().begin(), PaintFrame().Vertices().end());
        tank->SetActive(false);
        const Ref<Line> line = Build(fmt::format("Line: {{{}}}", look))->Get<Line>();
        line->SetPoints(marks);
        line->SetScroll(laid);
        const auto drawn = PaintFrame().Vertices();
        ASSERT_EQ(trail.size(), drawn.size());
        for (std::size_t i = 0; i < drawn.size(); ++i) {
            EXPECT_EQ(trail[i].position, drawn[i].position) << i;
            EXPECT_EQ(trail[i].uv, drawn[i].uv) << i;
            EXPECT_EQ(trail[i].color, drawn[i].color) << i;
        }
        line->Host().Destroy();
    };
    const Vec2 ahead{0.25f, 0}, bend{0.2f, 0.15f}, up{0, 0.25f}, back{-0.3f, -0.1f};
    drive({-1.5f, -1}, {ahead, ahead, ahead, bend, bend, up, up, back, back, ahead, ahead});
    drive({1, 1}, {-up, -up, -bend, ahead});
}

// Each trail asks ahead for the marks of the one that came after it in the frame before: trails that go, the last
// to come among them, leave the others drawing what each of them draws alone.
TEST_F(BoardTest, TrailsThatGoLeaveTheOthersDrawingAsTheyDid) {
    std::vector<Ref<Object>> tanks;
    for (int i = 0; i < 4; ++i) tanks.push_back(Build("Trail: {picture: white, width: 0.2, dash: 0.15, step: 0.2}"));
    const auto drive = [&](int frames) {
        for (int frame = 0; frame < frames; ++frame) {
            for (const Ref<Object>& tank : tanks) {
                if (tank) tank->SetPosition(tank->Position() + Vec2(0.07f, 0.01f));
            }
            RunFrames(1);
            PaintFrame();
        }
    };
    drive(10);
    tanks[3]->Destroy();
    tanks[0]->SetActive(false);
    drive(10);
    const std::size_t both = PaintFrame().Vertices().size();
    tanks[2]->SetActive(false);
    const std::size_t alone = PaintFrame().Vertices().size();
    EXPECT_GT(alone, 0);
    EXPECT_EQ(both, 2 * alone);
}

TEST_F(BoardTest, AnEffectEndsWithItsLastParticleAndPlaysAgainWhenReused) {
    const Ref<Object> blast = Build(R"(
Particles: {pictures: [white], burst: 5, life: 0.2, afterwards: Deactivate}
children:
  Smoke: {Particles: {pictures: [white], rate: 20, delay: 0.5, duration: 0.5, life: 1}}
)");
    for (int use = 0; use < 2; ++use) {
        blast->SetActive(true);
        blast->SetPosition({use == 0 ? 1 : -1, 0});
        RunFrames(1);
        EXPECT_EQ(blast->Get<Particles>()->Count(), 5);
        EXPECT_THAT(ColorAt(blast->Position()), Is(Pixel{255, 255, 255}));
        RunSeconds(1.2f);
        EXPECT_NEAR(blast->Find("Smoke")->Get<Particles>()->Count(), 10, 1);
        RunSeconds(1);
        EXPECT_FALSE(blast->IsActive());
    }
}

// Sparks alone on their object, as an enemy's are, which the hits switch on and play again.
TEST_F(BoardTest, ALoneEmitterEndsWithItsLastParticleAndPlaysAgain) {
    const Ref<Particles> sparks =
        Build("Particles: {pictures: [white], burst: 3, life: 0.2, afterwards: Deactivate}")->Get<Particles>();
    for (int use = 0; use < 2; ++use) {
        sparks->SetActive(true);
        sparks->Play();
        RunFrames(1);
        EXPECT_EQ(sparks->Count(), 3) << use;
        EXPECT_TRUE(sparks->IsAlive()) << use;
        RunSeconds(0.5f);
        EXPECT_FALSE(sparks->Host().IsActive()) << use;
        EXPECT_FALSE(sparks->IsAlive()) << use;
    }
}

// Below the top of the interface time runs on while the game is paused; the same sparks on the board wait, and
// follow their object when it is moved from one to the other while switched off.
TEST_F(BoardTest, SparksInTheInterfaceRunInRealTimeAndThoseOnTheBoardInTheGames) {
    const Ref<Object> interface = Object::Create("Interface");
    interface->Add<InterfaceRoot>();
    const Ref<Object> panel = Object::Create("Panel", interface);
    const std::string sparks = "Particles: {pictures: [white], burst: 2, life: 0.5}";
    const Ref<Particles> shown = Build(sparks)->Get<Particles>(), played = Build(sparks)->Get<Particles>();
    shown->Host().SetParent(panel);
    Time::SetScale(0);
    for (const bool onBoard : {true, false}) {
        shown->Play();
        played->Play();
        RunSeconds(1);
        EXPECT_EQ(shown->Count(), 0) << onBoard;
        EXPECT_EQ(played->Count(), onBoard ? 2 : 0) << onBoard;
        played->SetActive(false);
        played->Host().SetParent(panel);
        played->SetActive(true);
    }
    Time::SetScale(1);
}

// Emitters made alike draw with one copy of their style, and one whose style the game changes draws with its own.
TEST_F(BoardTest, AnEmittersChangedStyleIsItsOwnWhileThoseMadeAlikeShareTheirs) {
    const Ref<Object> board = Build(R"(
children:
  Left: {position: [-1, 0], Particles: {pictures: [white], burst: 1, life: 100, colors: ["#ff0000"]}}
  Right: {position: [1, 0], Particles: {pictures: [white], burst: 1, life: 100, colors: ["#ff0000"]}}
)");
    RunFrames(1);
    EXPECT_THAT(ColorAt({-1, 0}), Is(kRed));
    EXPECT_THAT(ColorAt({1, 0}), Is(kRed));

    board->Find("Right")->Get<Particles>()->Style().colors = {Rgb(0x0000ff)};
    for (int use = 0; use < 2; ++use) {
        RunFrames(1);
        EXPECT_THAT(ColorAt({-1, 0}), Is(kRed)) << use;
        EXPECT_THAT(ColorAt({1, 0}), Is(kBlue)) << use;
        // Activated again, each keeps the style that it drew with.
        board->SetActive(false);
        board->SetActive(true);
    }
}

TEST_F(BoardTest, ParticlesLeaveTheSimulationsRandomNumbersAlone) {
    Random::Seed(7);
    const float expected = Random::Game().Value();
    Random::Seed(7);
    Build("Particles: {pictures: [white], rate: 100, speed: [1, 2]}");
    RunFrames(10);
    EXPECT_EQ(Random::Game().Value(), expected);
}

}  // namespace
}  // namespace redoubt
