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
