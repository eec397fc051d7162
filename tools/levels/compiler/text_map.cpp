#include "tools/levels/compiler/text_map.h"

#include <algorithm>

#include "base/numbers.h"
#include "base/strings.h"

namespace redoubt::levels {
namespace {

constexpr float kWidestWindow = 21.f / 9;
constexpr float kNarrowestWindow = 4.f / 3;
constexpr float kPanningRoom = 1;
/// Above and below the field, for the bars of the match's buttons, so that none of them lies over a cell.
constexpr float kButtonsRoom = 1.5f;
constexpr float kShakingRoom = 1;

/// A view of the field alone, with no room for the buttons: the shape that the widest window saw before it had that
/// room.
Vec2 FieldViewSize(Vec2 field) {
    return glm::max(field, Vec2(field.y * kWidestWindow, field.x / kNarrowestWindow));
}

Rect WithRoomToShake(const Rect& bounds) {
    return {glm::floor(bounds.min - kShakingRoom), glm::ceil(bounds.max + kShakingRoom)};
}

std::vector<Spot> SpotsIn(const Rect& area) {
    std::vector<Spot> spots;
    for (int y = static_cast<int>(area.max.y) - 1; y >= static_cast<int>(area.min.y); --y) {
        for (int x = static_cast<int>(area.min.x); x < static_cast<int>(area.max.x); ++x) spots.push_back({x, y});
    }
    return spots;
}

}  // namespace

bool Sign::IsEntry(char sign) {
    return sign >= 'A' && sign <= 'F';
}

bool Sign::IsBridge(char sign) {
    return sign == kBridgeAcross || sign == kBridgeUp;
}

bool Sign::IsRoad(char sign) {
    return sign == kRoad || sign == kCrossing || sign == kTunnel || sign == kBase || IsBridge(sign) || IsEntry(sign) ||
           IsDigit(sign);
}

bool Sign::IsFixed(char sign) {
    return sign == kLand || sign == kClearing || sign == kBuild || sign == kRiver || sign == kPlateau || IsRoad(sign);
}

TextMap::TextMap(const std::string& text) {
    for (std::string row : Split(text, '\n')) {
        std::erase(row, ' ');
        if (row.empty()) continue;
        if (!_rowsFromBottom.empty() && row.size() != _rowsFromBottom[0].size()) {
            Refuse("row {} of the map has {} cells, and the first has {}", _rowsFromBottom.size() + 1, row.size(),
                   _rowsFromBottom[0].size());
        }
        _rowsFromBottom.push_back(row);
    }
    if (_rowsFromBottom.empty()) Refuse("there is no map");
    std::ranges::reverse(_rowsFromBottom);
}

Vec2 TextMap::Size() const {
    return Vec2(_rowsFromBottom[0].size(), _rowsFromBottom.size());
}

bool TextMap::Contains(Spot spot) const {
    return IsIndexOf(_rowsFromBottom, spot.y) && IsIndexOf(_rowsFromBottom[0], spot.x);
}

char TextMap::At(Spot spot) const {
    const Vec2 nearest = glm::clamp(spot.Corner(), Vec2(0), Size() - 1.f);
    const char sign = _rowsFromBottom[static_cast<size_t>(nearest.y)][static_cast<size_t>(nearest.x)];
    return Contains(spot) || sign == Sign::kRiver || sign == Sign::kPlateau ? sign : Sign::kLand;
}

std::vector<Spot> TextMap::Spots() const {
    return SpotsIn({Vec2(0), Size()});
}

Spot TextMap::Find(char sign) const {
    std::vector<Spot> found = Spots();
    std::erase_if(found, [&](Spot spot) { return At(spot) != sign; });
    if (found.size() != 1) Refuse("the map must have one '{}', and has {}", sign, found.size());
    return found[0];
}

Rect TextMap::View() const {
    // The camera opens on the largest view that fits inside this. Every window from 4:3 to 21:9 then opens on the same
    // height: the whole field and the room for the buttons, and the widest sees more of the woods at the sides.
    const float height = std::max(Size().y + 2 * kButtonsRoom, Size().x / kNarrowestWindow);
    const Vec2 size(std::max(Size().x, height * kWidestWindow), height);
    return {(Size() - size) / 2.f, (Size() + size) / 2.f};
}

Rect TextMap::Bounds() const {
    return {View().min - kPanningRoom, View().max + kPanningRoom};
}

Rect TextMap::Ground() const {
    return WithRoomToShake(Bounds());
}

Rect TextMap::Reach() const {
    const Vec2 size = FieldViewSize(Size());
    return {(Size() - size) / 2.f - kPanningRoom, (Size() + size) / 2.f + kPanningRoom};
}

Rect TextMap::ReachOnFoot() const {
    return WithRoomToShake(Reach());
}

std::vector<Spot> TextMap::GroundSpots() const {
    return SpotsIn(Ground());
}

}  // namespace redoubt::levels
