/*
 * Checks where the interface places boxes: by anchors and margins, in rows, columns and grids,
 * mirrored in Persian, and after changes from one frame to the next. Each test builds a small
 * stage from YAML and compares the places of its boxes with ones worked out by hand, in a window
 * of 1280 by 720 whose y runs upwards. Asking for a box's bounds works out its layout anew, so
 * several changes are checked without running a frame. The last test counts layouts, and so reads
 * plain positions after a frame instead.
 */
#include <gtest/gtest.h>

#include "engine/render/screen.h"
#include "engine/text/label.h"
#include "engine/text/translations.h"
#include "engine/ui/scroll_view.h"
#include "tests/engine/ui/interface_stage.h"

namespace redoubt {
namespace {

/// Counts the layouts of its box.
class LayOutCounter : public Widget {
public:
    int count = 0;

    void Describe(Fields& /*fields*/) override {}
    void OnLaidOut() override { ++count; }
};
// Lets the YAML below name the component.
REGISTER_COMPONENT(LayOutCounter);

}  // namespace

TEST(Layout, BoxesHangFromTheirAnchorsAndFollowTheWindowAtOnce) {
    const InterfaceStage stage(R"(
      Corner: {position: [5, 0], Box: {anchor: top-right, size: [100, 40], margins: 20}}
      Plain:
        children:
          Bar: {Box: {anchor: bottom-stretch, size: [0, 50], margins: [10, 0]}})");
    // The top right corner stands at 1280 - 20 + 5 = 1265 and 720 - 20 = 700: the position is
    // added to what the margins leave.
    EXPECT_EQ(stage.BoundsOf("Corner"), (Rect{{1165, 660}, {1265, 700}}));
    // The position of an anchored box is the point it hangs by, here its top right corner and not
    // its middle.
    EXPECT_EQ(stage.Find("Corner")->Position(), Vec2(1265, 700));

    Screen::Resize(1600, 720);
    // No frame has run since the resize. Plain has no box of its own, so Bar spans the window,
    // less 10 at either side.
    EXPECT_EQ(stage.BoundsOf("Bar"), (Rect{{10, 0}, {1590, 50}}));
}

TEST(Layout, ARowSharesItsRoomAndMirrorsInPersian) {
    const InterfaceStage stage(R"(
      Line:
        Box: {anchor: bottom-left, size: [400, 60]}
        Row: {padding: 10, spacing: 20, stretch: true, mirror: true}
        children:
          Fixed: {Box: {size: [40, 20]}}
          Empty:
          Off: {active: false, Box: {size: 99}}
          Free: {Box: {size: 10, free: true}}
          Third: {Box: {flex: 1}}
          Rest: {Box: {flex: 2}})");
    // Empty has no box, Off is inactive and Free stands aside, which leaves three children and two
    // gaps. Of the 400, padding takes 20, Fixed 40 and the gaps 40; the other 300 are shared 1 to
    // 2, as 100 and 200.
    EXPECT_EQ(stage.BoundsOf("Fixed"), (Rect{{10, 20}, {50, 40}}));
    // Stretched from padding to padding, 10 to 50, whereas Fixed keeps its own height of 20 in the
    // middle.
    EXPECT_EQ(stage.BoundsOf("Third"), (Rect{{70, 10}, {170, 50}}));
    EXPECT_EQ(stage.BoundsOf("Rest"), (Rect{{190, 10}, {390, 50}}));
    EXPECT_EQ(stage.BoundsOf("Free").Centre(), Vec2(200, 30));

    Translations::Select("fa");
    // Counted from the right edge now: 400 - 10 - 40.
    EXPECT_EQ(stage.BoundsOf("Fixed").min.x, 350);
}

TEST(Layout, AMirroredBoxHangsFromTheOtherSideInPersian) {
    const InterfaceStage stage(R"(
      Rack: {Box: {anchor: left, size: [100, 40], margins: [20, 0, 5, 0], mirror: true}}
      Floor: {Box: {anchor: middle-stretch, size: [0, 50], margins: [262, 0, 0, 0], mirror: true}}
      Plain: {Box: {anchor: left, size: [100, 40], margins: [20, 0, 5, 0]}})");
    EXPECT_EQ(stage.BoundsOf("Rack"), (Rect{{20, 340}, {120, 380}}));
    EXPECT_EQ(stage.BoundsOf("Floor"), (Rect{{262, 335}, {1280, 385}}));

    Translations::Select("fa");
    // The margin of 20 changes sides together with the anchor, so the right edge is at 1280 - 20 =
    // 1260; the 5 plays no part in either language.
    EXPECT_EQ(stage.BoundsOf("Rack"), (Rect{{1160, 340}, {1260, 380}}));
    EXPECT_EQ(stage.Find("Rack")->Position(), Vec2(1260, 360));
    // The gap of 262 is now on the right: 1280 - 262 = 1018.
    EXPECT_EQ(stage.BoundsOf("Floor"), (Rect{{0, 335}, {1018, 385}}));
    EXPECT_EQ(stage.BoundsOf("Plain"), (Rect{{20, 340}, {120, 380}}));
    Translations::Select("en");
}

TEST(Layout, AMirroredStripKeepsWhatItShowedWhenTheLanguageTurnsItAbout) {
    const InterfaceStage stage(R"(
      Strip:
        Box: {size: [400, 100]}
        Mask:
        ScrollView: {horizontal: true, vertical: false, elastic: false}
        children:
          Content:
            Box: {anchor: left-stretch, mirror: true}
            Row: {mirror: true}
            children: {A: {Box: {size: 200}}, B: {Box: {size: 200}}, C: {Box: {size: 200}}, D: {Box: {size: 200}}})");
    stage.Find<ScrollView>("Strip")->SetContentPosition({-400, 0});
    RunFrames(1);
    // The strip spans 440 to 840 and its content is 800 wide, so an offset of -400 shows its
    // second half, C and then D.
    EXPECT_EQ(stage.BoundsOf("C").min.x, 440);

    Translations::Select("fa");
    RunFrames(1);
    // The row now runs from the right, which puts D to the left of C, but the same two still fill
    // the strip.
    EXPECT_EQ(stage.BoundsOf("C").min.x, 640);
    EXPECT_EQ(stage.BoundsOf("D").min.x, 440);
    Translations::Select("en");
    RunFrames(1);
    EXPECT_EQ(stage.BoundsOf("C").min.x, 440);
}

TEST(Layout, AColumnIsAsTallAsItsContentIsAtItsWidth) {
    const InterfaceStage stage(R"(
      Panel:
        Box: {size: [220, auto]}
        Column: {padding: 5, spacing: 10, stretch: true}
        children:
          Picture: {Aspect: {ratio: 2}}
          Cells: {Grid: {cell: 100, spacing: 10}, children: {A: ~, B: ~, C: ~}})");
    // Padding, picture, spacing, cells. The width inside the padding is 210, so the picture is 105
    // high, and two cells with their gap fit exactly, which puts C in a second row.
    EXPECT_EQ(stage.Find<Box>("Panel")->Height(), 10 + 105 + 10 + 210);
    EXPECT_EQ(stage.BoundsOf("C").min, stage.BoundsOf("A").min + Vec2(55, -110));  // In the middle of its row.

    stage.Find("C")->Destroy();
    // The destroyed cell stops counting at once, before another frame, and the grid is down to one
    // row.
    EXPECT_EQ(stage.Find<Box>("Panel")->Height(), 10 + 105 + 10 + 100);
}

TEST(Layout, AFlowingGridLinesUpItsShortLastRowAsItIsAlignedAndAFixedOneKeepsItsColumns) {
    // Five cells of 100 in a room for three: the last two stand in the middle of the second row, or at its start.
    const InterfaceStage stage(R"(
      Flowing:
        Box: {anchor: top-left, size: [320, 210]}
        Grid: {cell: 100, spacing: 10, align: center, mirror: true}
        children: {A: ~, B: ~, C: ~, D: ~, E: ~}
      Starting:
        Box: {anchor: top-left, size: [320, 210]}
        Grid: {cell: 100, spacing: 10, align: left, mirror: true}
        children: {P: ~, Q: ~, R: ~, S: ~}
      Fixed:
        Box: {anchor: bottom-left, size: [320, 210]}
        Grid: {cell: 100, columns: 3, spacing: 10, align: center}
        children: {X: ~, Y: ~, Z: ~, W: ~})");
    EXPECT_EQ(stage.BoundsOf("A").min.x, 0);
    // Two cells and their gap take 210 of the 320, and half of the remaining 110 goes before them.
    EXPECT_EQ(stage.BoundsOf("D").min.x, 55);
    EXPECT_EQ(stage.BoundsOf("E").min.x, 165);
    EXPECT_EQ(stage.BoundsOf("S").min.x, 0);
    // With `columns` given, W stays under X although the grid is centred.
    EXPECT_EQ(stage.BoundsOf("W").min.x, 0);

    Translations::Select("fa");
    EXPECT_EQ(stage.BoundsOf("A").max.x, 320);
    // The same 55 as before, measured from the right: 320 - 55.
    EXPECT_EQ(stage.BoundsOf("D").max.x, 265);
    EXPECT_EQ(stage.BoundsOf("E").max.x, 155);
    EXPECT_EQ(stage.BoundsOf("S").max.x, 320);
    Translations::Select("en");
}

TEST(Layout, AFrameLaysOutAgainOnlyWhatChangedAndAllThatItMoves) {
    const InterfaceStage stage(R"(
      Line:
        Box: {anchor: bottom-left, size: [auto, 40]}
        Row: {spacing: 10}
        LayOutCounter:
        children:
          Name: {Label: {text: "ab", size: 20}}
          Mark: {Box: {size: [30, 30]}}
      Aside: {Box: {anchor: top-left, size: 50}, LayOutCounter: {}})");
    const auto layOuts = [&](std::string_view name) { return stage.Find<LayOutCounter>(name)->count; };
    // Where the last layout put it, without asking for its place, which would work it out anew.
    const auto mark = [&] { return stage.Find("Mark")->Position().x; };
    // The stage has already run a frame, so later counts are compared with these and not with
    // zero.
    const int line = layOuts("Line"), aside = layOuts("Aside");
    const float first = mark();
    RunFrames(3);
    EXPECT_EQ(layOuts("Line"), line) << "nothing has changed";

    stage.Find<Label>("Name")->SetText("abcdef");
    RunFrames(1);
    const float longer = mark();
    EXPECT_GT(longer, first) << "a longer text pushes what follows it";
    // One layout for the frame, however far the longer text pushes its neighbour.
    EXPECT_EQ(layOuts("Line"), line + 1);
    EXPECT_EQ(layOuts("Aside"), aside) << "and leaves what lies beside its row";

    stage.Find<Label>("Name")->size = 40;  // A field, which tells nobody.
    RunFrames(1);
    EXPECT_GT(mark(), longer);

    stage.Find("Mark")->SetSiblingIndex(0);
    RunFrames(1);
    EXPECT_LT(mark(), first) << "the first of the row";
    stage.Find("Mark")->SetActive(false);
    stage.Find<Box>("Aside")->SetAnchor(Anchor::At({1, 1}));
    RunFrames(1);
    // The inactive Mark takes its spacing along with its width, so the row is exactly as wide as
    // its text.
    EXPECT_EQ(stage.Find<Box>("Line")->PlacedArea().Size().x, stage.Find<Label>("Name")->PreferredWidth());
    EXPECT_EQ(layOuts("Aside"), aside + 1);

    Screen::Resize(1600, 720);
    RunFrames(1);
    EXPECT_EQ(stage.Find("Aside")->Position(), Vec2(1600, 720)) << "a box follows the window without being asked";
}

}  // namespace redoubt
