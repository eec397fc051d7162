#include "engine/render/particle_cloud.h"

#include <algorithm>
#include <set>
#include <utility>
#include <vector>

#include <gmock/gmock.h>

#include "engine/render/painter.h"
#include "tests/engine/render/pixels.h"

namespace redoubt {
namespace {

Picture Solid(Pixel color) {
    return Picture::FromBitmap(Bitmap(4, 4, color), {{-32, -32}, {32, 32}});
}

// A cloud draws with a loop made for its style: one picture or a pick among several, growth or none, tints or none.
TEST(ParticleCloud, EachKindOfStyleDrawsItsPicturesSizesAndTints) {
    const Picture red = Solid(kRed), blue = Solid(kBlue);
    constexpr Pixel kWhite{255, 255, 255, 255};
    for (int kind = 0; kind < 8; ++kind) {
        const bool picks = (kind & 1) != 0, grows = (kind & 2) != 0, tinted = (kind & 4) != 0;
        ParticleStyle style;
        style.pictures = picks ? SceneVector<Picture>{red, blue} : SceneVector<Picture>{red};
        if (grows) style.growth = {0.5f, 0.5f};
        if (tinted) style.tints = {Rgb(0x00ff00)};
        ParticleCloud cloud;
        cloud.Emit(style, {}, 40);
        Painter painter;
        painter.Begin({1000, 1000}, 1);
        // Ten screen units a cell.
        cloud.Draw(style, painter, {{10, 0}, {0, 10}, {500, 500}}, Colors::kWhite);

        const auto vertices = painter.Vertices();
        ASSERT_EQ(vertices.size(), 4 * 40) << kind;
        std::set<std::pair<float, float>> pictures;
        for (std::size_t quad = 0; quad < vertices.size(); quad += 4) {
            const auto corners = vertices.subspan(quad, 4);
            const auto [left, right] = std::ranges::minmax(corners, {}, [](const auto& v) { return v.position.x; });
            EXPECT_FLOAT_EQ(right.position.x - left.position.x, grows ? 5 : 10) << kind;
            EXPECT_EQ(corners[0].color, tinted ? kGreen : kWhite) << kind;
            pictures.emplace(corners[0].uv.x, corners[0].uv.y);
        }
        EXPECT_EQ(pictures.size(), picks ? 2 : 1) << kind;
    }
}

/// Where the quads' middles lie, and where their x axes point, in screen units.
struct Quads {
    std::vector<Vec2> middles;
    std::vector<Vec2> axes;
};

Quads Drawn(const ParticleCloud& cloud, const ParticleStyle& style) {
    Painter painter;
    painter.Begin({1000, 1000}, 1);
    // Ten screen units a cell.
    cloud.Draw(style, painter, {{10, 0}, {0, 10}, {500, 500}}, Colors::kWhite);
    Quads quads;
    const auto vertices = painter.Vertices();
    for (std::size_t quad = 0; quad < vertices.size(); quad += 4) {
        const auto corners = vertices.subspan(quad, 4);
        quads.middles.push_back((corners[0].position + corners[2].position) * 0.5f);
        quads.axes.push_back(corners[1].position - corners[0].position);
    }
    return quads;
}

// A cloud keeps a few particles in itself and the rest in a block of their own, which grows as more are born.
TEST(ParticleCloud, ParticlesKeepTheirCoursesAsTheCloudOutgrowsItsRoom) {
    ParticleStyle style;
    style.pictures = {Solid(kRed)};
    style.life = 100;
    style.direction = 0;
    style.speed = 1;
    ParticleCloud cloud;
    for (int born = 0; born < 40; ++born) {
        cloud.Emit(style, {}, 1);
        cloud.Advance(style, 0.25f);
    }
    const Quads quads = Drawn(cloud, style);
    ASSERT_EQ(cloud.Count(), 40);
    ASSERT_EQ(quads.middles.size(), 40u);
    // The first born, a cell a second for ten seconds, has come furthest.
    for (int born = 0; born < 40; ++born) {
        EXPECT_NEAR(quads.middles[born].x, 500 + 10 * 0.25f * static_cast<float>(40 - born), 1e-3f) << born;
        EXPECT_NEAR(quads.middles[born].y, 500, 1e-3f) << born;
    }

    cloud.Emit(style, {}, 5000);
    EXPECT_EQ(cloud.Count(), ParticleCloud::kMostParticles);
    cloud.Advance(style, 200);
    EXPECT_EQ(cloud.Count(), 0);
    cloud.Emit(style, {}, 3);
    EXPECT_EQ(Drawn(cloud, style).middles.size(), 3u);
}

// A particle's quad turns with its angle: as it spins, or, if aligned, as gravity bends its way.
TEST(ParticleCloud, AQuadTurnsAsItsParticleSpinsOrCurves) {
    ParticleStyle spinning;
    spinning.pictures = {Solid(kRed)};
    spinning.life = 100;
    spinning.spin = 90;
    ParticleStyle curving = spinning;
    curving.spin = 0;
    curving.aligned = true;
    curving.direction = 0;
    curving.speed = 1;
    curving.gravity = {0, -1};
    for (const ParticleStyle* style : {&spinning, &curving}) {
        ParticleCloud cloud;
        cloud.Emit(*style, {}, 1);
        const Vec2 before = Drawn(cloud, *style).axes.at(0);
        EXPECT_NEAR(before.y, 0, 1e-3f);
        EXPECT_GT(before.x, 0);
        for (int step = 0; step < 100; ++step) cloud.Advance(*style, 0.01f);
        const Vec2 after = Drawn(cloud, *style).axes.at(0);
        // A quarter turn anticlockwise after spinning for a second; after falling as long as it flew on, half of one.
        const float expected = style == &spinning ? 90 : -45;
        EXPECT_NEAR(AngleOf(after), expected, 1) << (style == &spinning);
        EXPECT_NEAR(glm::length(after), glm::length(before), 1e-3f);
    }
}

// Emitters share a style only if every field of theirs is the same to the bit.
TEST(ParticleCloud, StylesAreTheSameOnlyIfEveryFieldIs) {
    const Picture red = Solid(kRed);
    const auto made = [&] {
        ParticleStyle style;
        style.pictures = {red};
        style.growth = {0.5f, 1};
        return style;
    };
    const ParticleStyle plain = made();
    EXPECT_TRUE(made().IsSameAs(plain));
    EXPECT_EQ(made().Hash(), plain.Hash());

    const std::vector<void (*)(ParticleStyle&)> changes{
        [](ParticleStyle& style) { style.pictures = {Solid(kBlue)}; },
        [](ParticleStyle& style) { style.animated = true; },
        [](ParticleStyle& style) {
            style.life = {1, 2};
        },
        [](ParticleStyle& style) { style.box.y = 1; },
        // A zero's sign can show in the bits drawn.
        [](ParticleStyle& style) { style.gravity.x = -0.f; },
        [](ParticleStyle& style) { style.growth = {1}; },
        [](ParticleStyle& style) { style.aligned = true; },
        [](ParticleStyle& style) { style.tints = {Colors::kWhite}; },
        [](ParticleStyle& style) { style.colors.back().a = 0.5f; },
    };
    for (std::size_t change = 0; change < changes.size(); ++change) {
        ParticleStyle changed = plain;
        changes[change](changed);
        EXPECT_FALSE(changed.IsSameAs(plain)) << change;
        EXPECT_FALSE(plain.IsSameAs(changed)) << change;
    }
}

}  // namespace
}  // namespace redoubt
