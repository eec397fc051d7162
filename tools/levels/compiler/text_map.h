#pragma once

#include <array>
#include <compare>
#include <string>
#include <vector>

#include <fmt/format.h>

#include "base/data_error.h"
#include "base/geometry.h"

namespace redoubt::levels {

/// A cell of the board, by its lower left corner; also a step from one cell to another.
struct Spot {
    int x = 0;
    int y = 0;

    Spot operator+(Spot other) const { return {x + other.x, y + other.y}; }
    Spot operator-(Spot other) const { return {x - other.x, y - other.y}; }
    auto operator<=>(const Spot&) const = default;

    Vec2 Corner() const { return Vec2(x, y); }
    Vec2 Middle() const { return Corner() + 0.5f; }
};

constexpr Spot kEast{1, 0};
constexpr Spot kNorth{0, 1};
constexpr Spot kWest{-1, 0};
constexpr Spot kSouth{0, -1};
/// Each is a quarter turn anticlockwise from the one before.
inline constexpr std::array<Spot, 4> kSteps{kEast, kNorth, kWest, kSouth};

/// The signs that mean the same on every map. A look's legend gives the rest.
namespace Sign {

constexpr char kLand = '.';
constexpr char kClearing = ',';
constexpr char kBuild = 'o';
constexpr char kRoad = '#';
constexpr char kCrossing = '+';
constexpr char kBridgeAcross = '=';
constexpr char kBridgeUp = '|';
constexpr char kTunnel = '%';
constexpr char kBase = '@';
constexpr char kRiver = '~';
constexpr char kPlateau = '^';

bool IsEntry(char sign);
bool IsBridge(char sign);
bool IsRoad(char sign);
/// Whether it is any of the above.
bool IsFixed(char sign);

}  // namespace Sign

/// The field of a level, drawn with one sign a cell. Blanks are skipped, and the lower left cell is (0, 0).
class TextMap {
public:
    explicit TextMap(const std::string& text);

    Vec2 Size() const;
    bool Contains(Spot spot) const;
    /// Beyond the edges there is land, and the rivers and plateaus that reach them go on.
    char At(Spot spot) const;
    /// In reading order.
    std::vector<Spot> Spots() const;
    /// The one cell with this sign; throws if there is none or several.
    Spot Find(char sign) const;

    /// The smallest opening view that holds the whole field, with room for the buttons above and below it, in every
    /// window from 4:3 to 21:9.
    Rect View() const;
    /// All that the camera may show.
    Rect Bounds() const;
    /// All that is drawn: the bounds, and room for the camera to shake.
    Rect Ground() const;
    /// In reading order.
    std::vector<Spot> GroundSpots() const;
    /// Where aircraft come from out of sight. It is narrower than the bounds, so that a wide window's woods do not
    /// make them fly longer, and so change the waves.
    Rect Reach() const;
    /// Where the enemies set out along a road from the edge, for the same reason; the road is drawn on to the ground's
    /// edge.
    Rect ReachOnFoot() const;

private:
    std::vector<std::string> _rowsFromBottom;
};

template <class... Arguments>
[[noreturn]] void Refuse(fmt::format_string<Arguments...> problem, Arguments&&... arguments) {
    throw DataError(fmt::format(problem, std::forward<Arguments>(arguments)...));
}

}  // namespace redoubt::levels
