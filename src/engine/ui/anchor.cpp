/*
 * Turns the data forms of anchors and insets into corner points and edge widths, and finds the
 * upright bounds of a mapped rectangle. Names are looked up in a table, while lists share one
 * reader that widens two numbers to four. Input of the wrong form ends in a `DataError`.
 */
#include "engine/ui/anchor.h"

#include <algorithm>

#include <fmt/core.h>

namespace redoubt {
namespace {

Anchor NamedAnchor(std::string_view name) {
    static const std::pair<std::string_view, Anchor> kNamed[] = {
        {"top-left", Anchor::At({0, 1})},           {"top", Anchor::At({0.5f, 1})},
        {"top-right", Anchor::At({1, 1})},          {"left", Anchor::At({0, 0.5f})},
        {"center", Anchor::At({0.5f, 0.5f})},       {"right", Anchor::At({1, 0.5f})},
        {"bottom-left", Anchor::At({0, 0})},        {"bottom", Anchor::At({0.5f, 0})},
        {"bottom-right", Anchor::At({1, 0})},       {"fill", Anchor::Fill()},
        {"top-stretch", {{0, 1}, {1, 1}}},          {"middle-stretch", {{0, 0.5f}, {1, 0.5f}}},
        {"bottom-stretch", {{0, 0}, {1, 0}}},       {"left-stretch", {{0, 0}, {0, 1}}},
        {"center-stretch", {{0.5f, 0}, {0.5f, 1}}}, {"right-stretch", {{1, 0}, {1, 1}}},
    };
    for (const auto& [known, anchor] : kNamed) {
        if (known == name) return anchor;
    }
    throw DataError(fmt::format("\"{}\" is not an anchor", name));
}

/// Two numbers stand for themselves twice over.
std::array<float, 4> TwoOrFourNumbers(const Json& json, const Reading& reading) {
    const auto numbers = FromJson<std::vector<float>>(json, reading);
    if (numbers.size() != 2 && numbers.size() != 4) throw DataError("expected a list of 2 or 4");
    // The length check above keeps these indexes in range. For [8, 4], `size() - 2` is 0, which
    // gives 8, 4, 8, 4.
    return {numbers[0], numbers[1], numbers[numbers.size() - 2], numbers.back()};
}

}  // namespace

void Anchor::Read(const Json& json, const Reading& reading) {
    if (json.IsString()) {
        *this = NamedAnchor(json.AsString());
    } else {
        // A list of two gives equal corners, so the box hangs from a point and stretches along
        // neither axis.
        const auto numbers = TwoOrFourNumbers(json, reading);
        *this = {{numbers[0], numbers[1]}, {numbers[2], numbers[3]}};
    }
}

void Insets::Read(const Json& json, const Reading& reading) {
    if (json.IsNumber()) {
        left = top = right = bottom = FromJson<float>(json);
    } else {
        const auto numbers = TwoOrFourNumbers(json, reading);
        *this = {numbers[0], numbers[1], numbers[2], numbers[3]};
    }
}

Rect BoundsIn(const Affine& space, const Rect& area) {
    const Vec2 centre = space.Point(area.Centre());
    const Vec2 half = area.Size() * 0.5f;
    // Taking absolute values keeps a turned or flipped axis from shrinking the reach. An area 4 by
    // 2 turned by 90 degrees has a half size of (2, 1) and a reach of (1, 2).
    const Vec2 reach = glm::abs(space.xAxis) * half.x + glm::abs(space.yAxis) * half.y;
    return {centre - reach, centre + reach};
}

}  // namespace redoubt
