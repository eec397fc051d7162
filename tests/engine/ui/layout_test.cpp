#include <gtest/gtest.h>

#include "engine/render/screen.h"
#include "engine/text/translations.h"
#include "tests/engine/ui/interface_stage.h"

namespace redoubt {

TEST(Layout, BoxesHangFromTheirAnchorsAndFollowTheWindowAtOnce) {
    const InterfaceStage stage(R"(
      Corner: {position: [5, 0], Box: {anchor: top-right, size: [100, 40], margins: 20}}
      Plain:
        children:
          Bar: {Box: {anchor: bottom-stretch, size: [0, 50], margins: [10, 0]}})");
    EXPECT_EQ(stage.BoundsOf("Corner"), (Rect{{1165, 660}, {1265, 700}}));
    EXPECT_EQ(stage.Find("Corner")->Position(), Vec2(1265, 700));

    Screen::Resize(1600, 720);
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
    EXPECT_EQ(stage.BoundsOf("Fixed"), (Rect{{10, 20}, {50, 40}}));
    EXPECT_EQ(stage.BoundsOf("Third"), (Rect{{70, 10}, {170, 50}}));
    EXPECT_EQ(stage.BoundsOf("Rest"), (Rect{{190, 10}, {390, 50}}));
    EXPECT_EQ(stage.BoundsOf("Free").Centre(), Vec2(200, 30));

    Translations::Select("fa");
    EXPECT_EQ(stage.BoundsOf("Fixed").min.x, 350);
}

TEST(Layout, AColumnIsAsTallAsItsContentIsAtItsWidth) {
    const InterfaceStage stage(R"(
      Panel:
        Box: {size: [220, auto]}
        Column: {padding: 5, spacing: 10, stretch: true}
        children:
          Picture: {Aspect: {ratio: 2}}
          Cells: {Grid: {cell: 100, spacing: 10}, children: {A: ~, B: ~, C: ~}})");
    EXPECT_EQ(stage.Find<Box>("Panel")->Height(), 10 + 105 + 10 + 210);
    EXPECT_EQ(stage.BoundsOf("C").min, stage.BoundsOf("A").min - Vec2(0, 110));

    stage.Find("C")->Destroy();
    EXPECT_EQ(stage.Find<Box>("Panel")->Height(), 10 + 105 + 10 + 100);
}

}  // namespace redoubt
