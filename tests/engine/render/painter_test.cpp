#include "engine/render/painter.h"

#include <array>
#include <bit>
#include <functional>
#include <numeric>
#include <span>
#include <tuple>
#include <vector>

#include <gmock/gmock.h>

#include "engine/render/atlas.h"
#include "engine/render/screen.h"
#include "engine/render/window.h"
#include "engine/scene/scene.h"
#include "tests/engine/render/pixels.h"
#include "tests/engine/test_stage.h"
#include "tests/support/expected_errors.h"
#include "tests/support/resident_memory.h"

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

TEST_F(PainterTest, ADrawCallEndsOnlyWhereTheClipOrTheTextureChangesAndTheQuadsACoverHidesGo) {
    const Rect left{{0, 0}, {50, 100}}, right{{50, 0}, {100, 100}}, over{{-10, -10}, {110, 110}};
    const auto batches = [this] {
        std::vector<std::tuple<Texture*, Rect, int, int>> found;
        for (const Painter::Batch& batch : painter.Batches()) {
            found.emplace_back(batch.texture, batch.clip, batch.firstQuad, batch.quadCount);
        }
        return found;
    };
    const auto page = [this] { return painter.Batches().front().texture; };

    const Picture flag = Flag();
    const auto paintInClips = [&] {
        painter.Fill({}, left, Rgb(0xff0000));
        // A clip that nothing is drawn within, or one that is the same as the last, does not part the quads.
        painter.PushClip(right);
        painter.PopClip();
        painter.PushClip(whole);
        painter.Fill({}, right, Rgb(0x0000ff));
        painter.PushClip(left);
        painter.Fill({}, whole, Rgb(0x00ff00));
        painter.PopClip();
        painter.PopClip();
        painter.Draw(flag, {}, right);
    };
    // Then again once the pictures are packed, when the quads are mapped onto the page as they come.
    for (int frame = 0; frame < 2; ++frame) {
        painter.Begin({100, 100}, 1);
        paintInClips();
        EXPECT_THAT(batches(), testing::ElementsAre(std::tuple(page(), whole, 0, 2), std::tuple(page(), left, 2, 1),
                                                    std::tuple(page(), whole, 3, 1)))
            << frame;
    }

    // A cover among quads of the same picture, and a picture that is let go of as soon as it is painted, by two
    // painters at once.
    Painter other;
    other.Begin({100, 100}, 1);
    painter.Begin({100, 100}, 1);
    painter.Fill({}, left, Rgb(0xff0000));
    painter.Fill({}, over, Rgb(0x00ff00));
    {
        const Picture flag = Flag();
        other.Draw(flag, {}, whole);
        painter.Draw(flag, {}, left);
    }
    painter.Fill({}, {{60, 0}, {70, 100}}, Rgb(0x0000ff));
    EXPECT_EQ(painter.Vertices().size(), 12);
    EXPECT_THAT(batches(), testing::ElementsAre(std::tuple(page(), whole, 0, 3)));
    const Bitmap shot = Window::Capture(painter), otherShot = Window::Capture(other);
    for (const auto& [x, color] : {std::pair(12, kRed), {37, kBlue}, {55, kGreen}, {65, kBlue}}) {
        EXPECT_THAT(At(shot, x, 50), Is(color)) << x;
    }
    EXPECT_THAT(At(otherShot, 25, 50), Is(kRed));
    EXPECT_THAT(At(otherShot, 75, 50), Is(kBlue));
}

TEST_F(PainterTest, AQuadNotedBeforeTheAtlasIsFilledAfreshShowsItsPictureFromWhereItLiesThen) {
    const Picture flag = Flag();
    Atlas::Renew();
    Atlas::Trim();
    painter.Draw(flag, {}, whole);
    painter.Pack();
    // Packed by now, the flag's quad is mapped onto its page as it is noted. The atlas is then filled afresh before
    // the frame is packed, another picture takes the flag's place, and the flag is packed elsewhere.
    painter.Begin({100, 100}, 1);
    painter.Draw(flag, {}, whole);
    Atlas::Renew();
    Atlas::Trim();
    Painter other;
    other.Begin({100, 100}, 1);
    other.Draw(Picture::FromBitmap(Bitmap(8, 8, kGreen), whole), {}, whole);
    other.Draw(flag, {}, whole);
    other.Pack();

    const Bitmap shot = Window::Capture(painter);
    EXPECT_THAT(At(shot, 25, 50), Is(kRed));
    EXPECT_THAT(At(shot, 75, 50), Is(kBlue));
}

// A strip gives the vertices that its quads drawn one by one give, before its picture is packed and after, turned and
// tinted, and a quad of it that covers the frame hides what lies behind as that quad would.
TEST_F(PainterTest, AStripDrawsWhatItsQuadsDrawOneByOne) {
    const Picture flag = Flag();
    const Affine turned{{34.6f, 20}, {-15, 26}, {50, 50}};
    const std::vector<Painter::StripCut> cuts{{{-1, 1}, {-1, -1}, Color{1, 0.3f, 0.7f, 0.9f}, 0, 0.1f},
                                              {{-0.2f, 1.1f}, {0.1f, -0.9f}, Color{0.2f, 1, 0.1f, 0.6f}, 0.9f, 0},
                                              {{0.5f, 0.8f}, {0.6f, -1.2f}, Color{0.4f, 0.5f, 1, 1.f / 3}, 1, 0.25f},
                                              {{1.3f, 1}, {1.2f, -1}, Color{1, 1, 1, 0}, 0.75f, 0}};
    const Paint paints[] = {{}, {Color{0.5f, 0.8f, 1, 0.7f}, Look::Greyscale, true}};
    const auto vertices = [](const Painter& drawn) {
        std::vector<std::array<float, 5>> found;
        for (const Painter::Vertex& v : drawn.Vertices()) {
            found.push_back({v.position.x, v.position.y, v.uv.x, v.uv.y, std::bit_cast<float>(v.color)});
        }
        return found;
    };
    Painter oneByOne;
    for (int frame = 0; frame < 2; ++frame) {
        for (const Paint& paint : paints) {
            painter.Begin({100, 100}, 1);
            oneByOne.Begin({100, 100}, 1);
            painter.DrawStrip(flag, turned, cuts, paint);
            for (std::size_t i = 1; i < cuts.size(); ++i) {
                const Painter::StripCut &from = cuts[i - 1], &to = cuts[i];
                oneByOne.DrawQuad(flag, turned,
                                  {{{from.left, {from.beginU, 0}, from.color},
                                    {to.left, {to.endU, 0}, to.color},
                                    {to.right, {to.endU, 1}, to.color},
                                    {from.right, {from.beginU, 1}, from.color}}},
                                  paint);
            }
            EXPECT_EQ(vertices(painter), vertices(oneByOne)) << frame;
            EXPECT_EQ(painter.Batches().size(), 1);
        }
    }

    // A quad of the strip that covers the frame hides what lies below it, the strip's quads before it among them, and
    // none after it.
    painter.Begin({100, 100}, 1);
    painter.Fill({}, whole, Rgb(0x0000ff));
    painter.DrawStrip(Picture::White(), {},
                      std::vector<Painter::StripCut>{{{-10, 60}, {-10, 40}, {}, 0, 0},
                                                     {{0, 100}, {0, 0}, {}, 1, 0},
                                                     {{100, 100}, {100, 0}, {}, 1, 0},
                                                     {{110, 60}, {110, 40}, {}, 1, 0}},
                      {Rgb(0xff0000)});
    EXPECT_EQ(painter.Vertices().size(), 8);
    EXPECT_THAT(At(Window::Capture(painter), 50, 50), Is(kRed));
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
        EXPECT_LT(Atlas::HeldPixels(), 2L * 4096 * 4096);
        EXPECT_THAT(At(Window::Capture(painter), 25, 50), Is(kRed));
    }
}

TEST_F(PainterTest, AnAtlasPageGrowsWithWhatItHoldsAndKeepsWhatItHeld) {
    // A page grows by steps of this many rows.
    constexpr long kRows = 512, kPageWidth = 4096;
    const Picture flag = Flag();
    painter.Draw(flag, {}, whole);
    Window::Capture(painter);
    EXPECT_EQ(Atlas::HeldPixels(), kRows * kPageWidth);

    // Six pictures this size lie in two rows of 702, the flag's margin included, below which the page ends. The
    // first row begins beside the flag, in the rows that the page had before it grew.
    constexpr int kTiles = 6, kStrip = 8;
    std::vector<Picture> tiles;
    tiles.reserve(kTiles);
    for (int tile = 0; tile < kTiles; ++tile) tiles.push_back(Picture::FromBitmap(Bitmap(700, 700, kGreen), whole));
    painter.Begin({100, 100}, 1);
    // Each is drawn at its own size and shows the top of a strip of its own beside the last: for the first, that
    // lies in the rows that the page had before it grew.
    for (int tile = 0; tile < kTiles; ++tile) {
        const float left = 50.0f + static_cast<float>(tile * kStrip);
        painter.Draw(tiles[tile], {}, {{left, -600}, {left + 700, 100}});
    }
    painter.Draw(flag, {}, {{0, 0}, {50, 100}});
    const Bitmap shot = Window::Capture(painter);
    EXPECT_EQ(Atlas::PageCount(), 1);
    EXPECT_EQ(Atlas::HeldPixels(), 3 * kRows * kPageWidth);
    EXPECT_THAT(At(shot, 12, 50), Is(kRed));
    EXPECT_THAT(At(shot, 37, 50), Is(kBlue));
    for (int tile = 0; tile < kTiles; ++tile) {
        EXPECT_THAT(At(shot, 50 + tile * kStrip + kStrip / 2, 50), Is(kGreen)) << "tile " << tile;
    }
}

/// Tiles that fill a page five to a row of 702 texels, their margins included, each in the colour of its place.
std::vector<Picture> Tiles(int count) {
    std::vector<Picture> tiles;
    for (int tile = 0; tile < count; ++tile) {
        const Pixel colour = std::array{kRed, kGreen, kBlue}[tile % 3];
        tiles.push_back(Picture::FromBitmap(Bitmap(700, 700, colour), {{0, 0}, {700, 700}}));
    }
    return tiles;
}

/// Each tile is drawn at its own size, and shows a strip of four pixels beside the last one's.
const Painter& Paint(Painter& painter, std::span<const Picture> tiles) {
    painter.Begin({100, 100}, 1);
    for (size_t tile = 0; tile < tiles.size(); ++tile) {
        const auto left = static_cast<float>(4 * tile);
        painter.Draw(tiles[tile], {}, {{left, -600}, {left + 700, 100}});
    }
    return painter;
}

Bitmap Show(Painter& painter, std::span<const Picture> tiles) {
    return Window::Capture(Paint(painter, tiles));
}

TEST_F(PainterTest, APageThatWouldOutgrowTheBudgetWithItsCopyIsPackedAfresh) {
    constexpr long kPageWidth = 4096;
    const std::vector<Picture> tiles = Tiles(20);
    Atlas::Trim();
    Show(painter, std::span(tiles).first(1));
    // Three rows of tiles: 2,560 rows on the graphics card, which the page would copy to grow again.
    Atlas::Trim();
    Show(painter, std::span(tiles).first(15));
    EXPECT_EQ(Atlas::HeldPixels(), 2560 * kPageWidth);
    EXPECT_FALSE(Atlas::Overflowed());

    // A fourth row would take the page to 3,072 rows beside the copy of its 2,560.
    Atlas::Trim();
    Show(painter, tiles);
    EXPECT_TRUE(Atlas::Overflowed());
    EXPECT_EQ(Atlas::PageCount(), 2);

    Atlas::Trim();
    const Bitmap shot = Show(painter, tiles);
    EXPECT_FALSE(Atlas::Overflowed());
    EXPECT_EQ(Atlas::PageCount(), 1);
    EXPECT_EQ(Atlas::HeldPixels(), 3072 * kPageWidth);
    for (int tile = 0; tile < 20; ++tile) {
        EXPECT_THAT(At(shot, 4 * tile + 2, 50), Is(std::array{kRed, kGreen, kBlue}[tile % 3])) << "tile " << tile;
    }
}

TEST_F(PainterTest, ABackdropThatTakesTheAtlasOverItsBudgetHasItsFramePackedAfresh) {
    const std::vector<Picture> tiles = Tiles(15);
    Atlas::Trim();
    Show(painter, std::span(tiles).first(1));
    Atlas::Trim();
    Show(painter, tiles);
    EXPECT_FALSE(Atlas::Overflowed());
    // 6.4 million texels, beside the page's 10.5 million.
    const Picture backdrop = Picture::FromBitmap(Bitmap(4000, 1600, kGreen), {{0, 0}, {4000, 1600}});
    Atlas::Trim();
    Paint(painter, tiles);
    painter.Draw(backdrop, {}, {{0, 0}, {4000, 1600}});
    painter.Pack();
    EXPECT_TRUE(Atlas::Overflowed());
}

TEST_F(PainterTest, ABackdropHasATextureOfItsOwnUntilItIsNoLongerPainted) {
    constexpr long kSharedPage = 512L * 4096, kBackdrop = 1002L * 602;
    const Picture flag = Flag(), backdrop = Picture::FromBitmap(Bitmap(1000, 600, kGreen), whole);
    const auto paint = [&](bool withBackdrop) {
        painter.Begin();
        if (withBackdrop) painter.Draw(backdrop, {}, {{0, 0}, {1000, 600}});
        painter.Draw(flag, {}, whole);
        return Window::Capture(painter);
    };
    paint(true);
    EXPECT_EQ(Atlas::PageCount(), 2);
    EXPECT_EQ(Atlas::HeldPixels(), kSharedPage + kBackdrop);

    for (int frame = 0; frame < 400; ++frame) paint(false);
    EXPECT_EQ(Atlas::HeldPixels(), kSharedPage);
    const Bitmap shot = paint(true);
    EXPECT_EQ(Atlas::HeldPixels(), kSharedPage + kBackdrop);
    EXPECT_THAT(At(shot, 25, 50), Is(kRed));
    EXPECT_THAT(At(shot, 150, 50), Is(kGreen));
}

/// A picture in one colour whose edges reach to its very edge, as a backdrop's do.
Picture Backdrop(Pixel colour, Vec2 size = {1000, 600}) {
    const Bitmap bitmap(static_cast<int>(size.x), static_cast<int>(size.y), colour);
    Picture picture = Picture::FromBitmap(bitmap, {{0, 0}, size});
    picture.Source()->hardEdges = true;
    return picture;
}

/// A picture that, as one from a sheet, can be read a band of rows at a time and says whether it is opaque first.
Picture Banded(Bitmap bitmap, bool opaque) {
    const Vec2 size(bitmap.width, bitmap.height);
    Picture picture = Picture::FromBitmap(bitmap, {{0, 0}, size});
    PictureSource& source = *picture.Source();
    source.hardEdges = true;
    source.opaque = opaque;
    source.readBands = [bitmap = std::move(bitmap)](int rows, const std::function<void(Bitmap)>& take) {
        for (int top = 0; top < bitmap.height; top += rows) {
            Bitmap band(bitmap.width, std::min(rows, bitmap.height - top));
            std::copy_n(&bitmap.At(0, top), band.pixels.size(), band.pixels.begin());
            take(std::move(band));
        }
    };
    return picture;
}

TEST(Pixel, IsAColourTimesItsAlphaEachClampedAndRounded) {
    const std::pair<Color, Pixel> cases[] = {
        {{1, 0.5f, 0.25f, 0.5f}, {128, 64, 32, 128}},
        {{2, -1, 0.5f, 1}, {255, 0, 128, 255}},
        {{0.2f, 0.4f, 0.6f, 1.5f}, {51, 102, 153, 255}},
        {{1, 1, 1, 0}, {0, 0, 0, 0}},
        {{1, 1, 1, -0.5f}, {0, 0, 0, 0}},
        {{0.999f, 0.002f, 0.5f, 1}, {255, 1, 128, 255}},
    };
    for (const auto& [color, pixel] : cases) EXPECT_EQ(Pixel::Of(color), pixel) << color.Hex();
}

TEST(Bitmap, TwoThirdsOfOneTakesTheMeanOfWhatEachPixelCovers) {
    // Three pixels become two, and a fourth one more, which covers only itself.
    Bitmap row(4, 1);
    const std::uint8_t reds[] = {0, 90, 180, 255};
    for (int x = 0; x < 4; ++x) row.At(x, 0) = {reds[x], 0, 0, 255};
    const Bitmap reduced = row.TwoThirds();
    ASSERT_EQ(reduced.width, 3);
    ASSERT_EQ(reduced.height, 1);
    EXPECT_EQ(reduced.At(0, 0).r, 30);  // Two thirds of 0 and one of 90.
    EXPECT_EQ(reduced.At(1, 0).r, 150);
    EXPECT_EQ(reduced.At(2, 0).r, 255);

    // Each way alike: a column reduces as the row does.
    Bitmap column(1, 4);
    for (int y = 0; y < 4; ++y) column.At(0, y) = row.At(y, 0);
    const Bitmap down = column.TwoThirds();
    ASSERT_EQ(down.height, 3);
    for (int y = 0; y < 3; ++y) EXPECT_EQ(down.At(0, y), reduced.At(y, 0)) << y;
}

TEST_F(PainterTest, ABackdropIsReducedAThirdAtATimeToTheScreen) {
    // Its art has half as many texels again as the smallest screen's pixels, for larger ones.
    const Picture backdrop = Backdrop(kGreen, {1500, 900});
    const auto held = [&](float scale) {
        Atlas::Renew();
        Atlas::Trim();
        painter.Begin({1000, 600}, scale);
        painter.Draw(backdrop, {}, {{0, 0}, {1000, 600}});
        Window::Capture(painter);
        return Atlas::HeldPixels();
    };
    EXPECT_EQ(held(1), 1002L * 602);
    EXPECT_EQ(held(1.5f), 1502L * 902);
}

TEST_F(PainterTest, ABackdropReadABandOfRowsAtATimeShowsAsOneReadWhole) {
    // Rows of every colour, with see-through stripes, and an odd height: the last band is short and odd.
    Bitmap pixels(2001, 1101);
    for (int y = 0; y < pixels.height; ++y) {
        for (int x = 0; x < pixels.width; ++x) {
            const auto alpha = static_cast<std::uint8_t>(y % 50 < 5 ? 0 : 255);
            pixels.At(x, y) = {static_cast<std::uint8_t>(x & alpha), static_cast<std::uint8_t>((3 * y) & alpha),
                               static_cast<std::uint8_t>((x + y) & alpha), alpha};
        }
    }
    struct Case {
        const char* what;
        float width;
        Look look;
        bool hardEdges;
    };
    const Case cases[] = {
        {"at its size", 1430, Look::Normal, true},
        {"reduced by a third, greyscale, fading out at its edges", 1000, Look::Greyscale, false},
        {"reduced twice, solid", 700, Look::Solid, true},
    };
    for (const Case& test : cases) {
        const auto shot = [&](Picture picture) {
            picture.Source()->hardEdges = test.hardEdges;
            Atlas::Renew();
            Atlas::Trim();
            painter.Begin({1100, 700}, 1);
            painter.Draw(picture, {}, {{20, 20}, {20 + test.width, 20 + test.width * 1101 / 2001}}, {{}, test.look});
            Bitmap frame = Window::Capture(painter);
            EXPECT_EQ(Atlas::PageCount(), 1) << test.what << ": a page of its own";
            return frame;
        };
        const Bitmap whole = shot(Picture::FromBitmap(pixels, {{0, 0}, {2001, 1101}}));
        const Bitmap banded = shot(Banded(pixels, false));
        const long differing = std::transform_reduce(whole.pixels.begin(), whole.pixels.end(), banded.pixels.begin(),
                                                     0L, std::plus<>(), std::not_equal_to<>());
        EXPECT_EQ(differing, 0) << test.what;
    }

    // Whether it hides what lies behind it is known before it is read.
    for (const bool opaque : {true, false}) {
        Atlas::Renew();
        Atlas::Trim();
        painter.Begin({1100, 700}, 1);
        painter.Draw(Flag(), {}, {{0, 0}, {1100, 700}});
        painter.Draw(Banded(Bitmap(2001, 1101, kGreen), opaque), {}, {{-10, -10}, {1110, 710}});
        const Bitmap frame = Window::Capture(painter);
        EXPECT_EQ(Atlas::PageCount(), opaque ? 1 : 2) << opaque;
        EXPECT_THAT(At(frame, 550, 350), Is(kGreen));
    }
}

TEST_F(PainterTest, WhatAnOpaquePictureOverTheWholeFrameHidesIsNeitherReadNorDrawn) {
    const Picture hidden = Backdrop(kBlue);
    struct Case {
        const char* what;
        Picture cover;
        Rect area;
        float alpha;
        int pages;
    };
    const Rect over{{-10, -10}, {110, 110}};
    const Case cases[] = {
        {"opaque, over the frame", Picture::White(), over, 1, 1},
        {"see-through", Picture::White(), over, 0.5f, 2},
        {"short of an edge", Picture::White(), {{1, -10}, {110, 110}}, 1, 2},
        {"fading out at its edges", Picture::FromBitmap(Bitmap(120, 120, kGreen), whole), over, 1, 2},
    };
    for (const Case& test : cases) {
        Atlas::Renew();
        painter.Begin({100, 100}, 1);
        painter.Draw(hidden, {}, {{0, 0}, {1000, 600}});
        painter.Draw(test.cover, {}, test.area, {Color{0, 1, 0, test.alpha}});
        painter.Draw(Flag(), {}, {{0, 0}, {50, 100}});
        const Bitmap shot = Window::Capture(painter);
        EXPECT_EQ(Atlas::PageCount(), test.pages) << test.what;
        EXPECT_THAT(At(shot, 12, 50), Is(kRed)) << test.what;
        if (test.pages == 1) {
            EXPECT_THAT(At(shot, 75, 50), Is(kGreen)) << test.what;
        }
    }
}

TEST_F(PainterTest, ABackdropThatIsNoLongerShownMakesRoomWhenTheAtlasTakesMore) {
    const Picture under = Backdrop(kBlue), over = Backdrop(kGreen), flag = Flag();
    const auto paint = [&](std::initializer_list<Picture> pictures) {
        Atlas::Trim();
        painter.Begin({100, 100}, 1);
        for (const Picture& picture : pictures) painter.Draw(picture, {}, {{0, 0}, {1000, 600}});
        painter.Draw(flag, {}, {{0, 0}, {50, 100}});
        return Window::Capture(painter);
    };
    paint({under});
    paint({under, over});
    paint({under, over});
    EXPECT_EQ(Atlas::PageCount(), 3) << "hidden, it is kept while the atlas takes nothing more";
    paint({under, over, Picture::FromBitmap(Bitmap(700, 700, kBlue), whole)});
    EXPECT_EQ(Atlas::PageCount(), 2) << "the one on top, and the shared page";
    EXPECT_THAT(At(paint({under, over}), 75, 50), Is(kGreen));
}

TEST_F(PainterTest, AnotherSceneLetsGoOfThePicturesOfTheLastButForItsBackdrop) {
    const TestDocuments documents{{"scenes/Next", "children: {}"}};
    const Picture backdrop = Picture::FromBitmap(Bitmap(1000, 600, kGreen), whole);
    painter.Draw(backdrop, {}, {{0, 0}, {1000, 600}});
    painter.Draw(Flag(), {}, whole);
    Window::Capture(painter);
    EXPECT_EQ(Atlas::PageCount(), 2);

    Scene::Load("Next");
    RunFrames(1);
    Atlas::Trim();
    EXPECT_EQ(Atlas::PageCount(), 1) << "the backdrop is kept, to be forgotten when it is no longer painted";
    painter.Begin({100, 100}, 1);
    painter.Draw(backdrop, {}, {{0, 0}, {1000, 600}});
    painter.Draw(Flag(), {}, {{0, 0}, {50, 100}});
    const Bitmap shot = Window::Capture(painter);
    EXPECT_EQ(Atlas::PageCount(), 2);
    EXPECT_THAT(At(shot, 12, 50), Is(kRed));
    EXPECT_THAT(At(shot, 75, 50), Is(kGreen));

    // It goes with the first frame of this scene that does not paint it, not seconds later.
    painter.Begin();
    painter.Draw(Flag(), {}, whole);
    Window::Capture(painter);
    Atlas::Trim();
    EXPECT_EQ(Atlas::PageCount(), 1);
}

// Without a graphics card textures lie in main memory, so what a texture that has gone still holds shows there.
TEST(Window, ATextureThatWasDrawnToGivesBackItsMemoryWhenItGoes) {
    if (kFreedMemoryIsHeldBack) GTEST_SKIP() << "the address sanitizer holds freed memory back on purpose";
    Painter frame;
    frame.Begin({64, 64}, 1);
    Window::Capture(frame);
    const long before = ResidentMebibytes();
    for (int rows = 512; rows <= 3072; rows += 512) {
        const Picture canvas = Picture::Canvas(4096, rows);
        Painter painter;
        painter.Begin({4096, static_cast<float>(rows)}, 1);
        painter.Fill({}, {{0, 0}, {10, 10}}, Rgb(0xff0000));
        Window::DrawTo(canvas, painter);
    }
    for (int shown = 0; shown < 3; ++shown) Window::Capture(frame);
    // The six held 168 MiB between them, and would all still be held. The graphics driver keeps the last few.
    EXPECT_LT(ResidentMebibytes() - before, 100);
}

// A picture drawn to a canvas reads the atlas's pages. Without a graphics card, a page so read stayed in main memory
// after it had gone, until another canvas of that size was drawn to.
TEST(Window, APageReadForACanvasGivesBackItsMemoryWhenItGoes) {
    if (kFreedMemoryIsHeldBack) GTEST_SKIP() << "the address sanitizer holds freed memory back on purpose";
    const std::vector<Picture> tiles = Tiles(15);
    const Picture canvas = Picture::Canvas(100, 100), flag = Flag();
    Painter frame;
    const auto show = [&] {
        frame.Begin();
        frame.Draw(flag, {}, {{0, 0}, {100, 100}});
        Window::Show(frame);
    };
    show();
    const long before = ResidentMebibytes();
    // A page of 2,560 rows: 40 MiB.
    Painter painter;
    Window::DrawTo(canvas, Paint(painter, tiles));
    for (int shown = 0; shown < 3; ++shown) show();
    Atlas::Renew();
    for (int shown = 0; shown < 3; ++shown) show();
    EXPECT_LT(ResidentMebibytes() - before, 20);
}

// The renderer holds on to the texture it drew with last. A backdrop that had gone stayed in memory until something
// else was drawn, and so beside the next scene's or the repacked page's new texture.
TEST(Window, TheTextureDrawnWithLastGivesBackItsMemoryWhenItGoes) {
    if (kFreedMemoryIsHeldBack) GTEST_SKIP() << "the address sanitizer holds freed memory back on purpose";
    // 16 MiB, drawn at its size on a page of its own.
    const Rect whole{{0, 0}, {2048, 2048}};
    const Picture backdrop = Picture::FromBitmap(Bitmap(2048, 2048, kGreen), whole);
    Painter frame;
    frame.Begin();
    frame.Draw(backdrop, {}, whole);
    Window::Show(frame);
    const long shown = ResidentMebibytes();
    Atlas::Renew();
    frame.Begin();
    Window::FreeGoneTextures();
    EXPECT_LT(ResidentMebibytes(), shown - 12);
}

// A backdrop is read straight into its texture, a band of rows at a time. Read whole, its pixels were held beside
// the texture until they had been sent, and once more as they were copied with their margin.
TEST(Window, ABackdropOnItsWayToItsTextureTakesLittleMoreThanTheTexture) {
    if (kFreedMemoryIsHeldBack) GTEST_SKIP() << "the address sanitizer holds freed memory back on purpose";
    const Rect whole{{0, 0}, {2048, 2048}};
    Painter frame;
    frame.Begin(whole.max, 1);
    frame.Draw(Flag(), {}, whole);
    Window::Show(frame);
    // 16 MiB, drawn at its size on a page of its own.
    const Picture backdrop = Banded(Bitmap(2048, 2048, kGreen), true);
    ForgetPeak();
    const long before = ResidentMebibytes();
    frame.Begin(whole.max, 1);
    frame.Draw(backdrop, {}, whole);
    Window::Show(frame);
    EXPECT_LT(PeakMebibytes() - before, 16 + 4);
}

}  // namespace
}  // namespace redoubt
