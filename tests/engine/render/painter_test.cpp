#include "engine/render/painter.h"

#include <gmock/gmock.h>

#include "engine/render/atlas.h"
#include "engine/render/screen.h"
#include "engine/render/window.h"
#include "tests/engine/render/pixels.h"
#include "tests/support/expected_errors.h"

namespace redoubt {
namespace {

/// Red on the left and blue on the right, two pixels of each.
Picture Flag() {
    Bitmap bitmap(4, 4, kRed);
    for (int y = 0; y < 4; ++y) bitmap.At(2, y) = bitmap.At(3, y) = kBlue;
    return Picture::FromBitmap(bitmap, {{0, 0}, {4, 4}});
}

class PainterTest : public testing::Test {
protected:
    PainterTest() {
        painter.background = Colors::kBlack;
        painter.Begin({100, 100}, 1);
    }

    const Rect whole{{0, 0}, {100, 100}};
    Painter painter;
};

TEST(Screen, AlwaysShowsAtLeastTheReferenceSize) {
    const std::pair<Vec2, Vec2> cases[] = {
        {{1920, 1080}, {1280, 720}}, {{1024, 768}, {1280, 960}}, {{3360, 1440}, {1680, 720}}};
    for (const auto& [pixels, units] : cases) {
        Screen::Resize(static_cast<int>(pixels.x), static_cast<int>(pixels.y));
        EXPECT_EQ(Screen::Size(), units);
        EXPECT_EQ(Screen::FromPixel({0, 0}), Vec2(0, units.y));
        EXPECT_EQ(Screen::ToPixel({units.x, 0}), pixels);
    }
}

TEST(Picture, AMissingOneIsAnErrorOnlyWhenItIsRequired) {
    EXPECT_FALSE(Picture::Find("kit/no_such_thing"));
    EXPECT_FALSE(Picture::Named("no_such/sheet"));
    EXPECT_THAT(TakeLoggedErrors(), testing::ElementsAre(testing::HasSubstr("no_such/sheet")));

    const Picture panel = Picture::Named("kit/panel");
    EXPECT_TRUE(panel.IsSliced());
    EXPECT_EQ(panel.InPalette("desert"), panel);
}

TEST_F(PainterTest, LooksAndBlendsShareOneDrawCall) {
    const Picture flag = Flag();
    const auto band = [](float y) { return Rect{{0, y}, {100, y + 20}}; };
    painter.Draw(flag, {}, band(0));
    painter.Draw(flag, {}, band(20), {.look = Look::Greyscale});
    painter.Draw(flag, {}, band(40), {Rgb(0x00ff00), Look::Solid});
    painter.Fill({}, {{0, 60}, {100, 100}}, Rgb(0x00ff00));
    painter.Draw(flag, {}, band(60), {.additive = true});
    painter.Draw(flag, {}, band(80), {Colors::kWhite.WithAlpha(0.5f)});

    EXPECT_EQ(painter.Batches().size(), 1);
    const Bitmap shot = Window::Capture(painter);
    EXPECT_THAT(At(shot, 25, 10), Is(kRed));
    EXPECT_THAT(At(shot, 75, 10), Is(kBlue));
    EXPECT_THAT(At(shot, 25, 30), Is(Pixel{76, 76, 76}));
    EXPECT_THAT(At(shot, 25, 50), Is(kGreen));
    EXPECT_THAT(At(shot, 25, 70), Is(Pixel{255, 255, 0}));
    EXPECT_THAT(At(shot, 25, 90), Is(Pixel{128, 128, 0}));
}

TEST_F(PainterTest, ClipsNestAndWhatLiesOutsideIsNotSent) {
    painter.PushClip({{0, 0}, {60, 60}});
    painter.PushClip({{40, 40}, {100, 100}});
    painter.Fill({}, whole, Rgb(0xff0000));
    painter.Fill({}, {{70, 70}, {80, 80}}, Rgb(0xff0000));
    painter.PopClip();
    painter.Fill({}, {{0, 0}, {100, 10}}, Rgb(0x0000ff));

    EXPECT_EQ(painter.Vertices().size(), 8);
    const Bitmap shot = Window::Capture(painter);
    EXPECT_THAT(At(shot, 40, 59), Is(kRed));
    EXPECT_THAT(At(shot, 59, 5), Is(kBlue));
    for (const auto& [x, y] : {std::pair(39, 50), {50, 60}, {60, 5}}) EXPECT_THAT(At(shot, x, y), Is(kBlack));
}

TEST_F(PainterTest, TilesScrollAndAreCutAtTheEdge) {
    painter.DrawTiled(Flag(), {}, {{0, 0}, {90, 100}}, {40, 100}, {}, {0.25f, 0});
    const Bitmap shot = Window::Capture(painter);
    for (const auto& [x, color] : {std::pair(20, kRed), {40, kBlue}, {60, kRed}, {80, kBlue}, {95, kBlack}}) {
        EXPECT_THAT(At(shot, x, 50), Is(color)) << x;
    }
}

TEST_F(PainterTest, ASectorSweepsClockwiseFromTheTop) {
    painter.DrawSector(Picture::White(), {}, whole, 90, -200, {Rgb(0xff0000)});
    const Bitmap shot = Window::Capture(painter);
    for (const auto& [x, y] : {std::pair(55, 95), {98, 98}, {98, 2}, {42, 5}}) EXPECT_THAT(At(shot, x, y), Is(kRed));
    for (const auto& [x, y] : {std::pair(45, 95), {20, 5}}) EXPECT_THAT(At(shot, x, y), Is(kBlack));
}

TEST_F(PainterTest, BordersShrinkRatherThanOverlap) {
    painter.DrawSliced(Picture::Named("kit/panel"), {}, {{10, 10}, {90, 16}});
    float covered = 0;
    for (auto quad = painter.Vertices(); !quad.empty(); quad = quad.subspan(4)) {
        const Vec2 size = quad[2].position - quad[0].position;
        covered += size.x * size.y;
    }
    EXPECT_NEAR(covered, 80 * 6, 0.01f);
}

TEST_F(PainterTest, TheAtlasLetsGoOfOldPicturesAndBringsBackThoseStillUsed) {
    const Picture flag = Flag();
    for (int screen = 0; screen < 12; ++screen) {
        painter.Begin();
        painter.Draw(Picture::FromBitmap(Bitmap(2000, 2000), whole), {}, {{0, 0}, {2000, 2000}});
        painter.Draw(flag, {}, whole);
        EXPECT_LE(Atlas::PageCount(), 5);
        EXPECT_THAT(At(Window::Capture(painter), 25, 50), Is(kRed));
    }
}

}  // namespace
}  // namespace redoubt
