/*
 * Draws the roads that the routes take, and measures where each path runs through a tunnel or over
 * a bridge. The routes are first merged into one map from a cell to its joined sides, which gives
 * each road cell its tile. A scan of the signs then adds bridges, tunnels and bases, and refuses a
 * road sign that no route takes. Last, each route gets its spans and, where a carrier lands, its
 * sandbags.
 */
#include "tools/levels/compiler/roads.h"

#include <map>

#include "base/numbers.h"
#include "tools/levels/compiler/tiles.h"

namespace redoubt::levels {
namespace {

/// How much longer than its cells a bridge is drawn.
constexpr float kBridgeOverhang = 0.75f;
constexpr float kLandingScale = 1.5f;

using Roads = std::map<Spot, Sides>;

/// Cells are joined only where enemies go from one to the other, so two roads can run side by side.
Roads JoinCells(const std::vector<Route>& routes) {
    Roads roads;
    for (const Route& route : routes) {
        for (size_t at = 1; at < route.cells.size(); ++at) {
            const Spot from = route.cells[at - 1];
            const Spot to = route.cells[at];
            // Each cell gets the side that faces the other, and |= keeps what other routes have
            // joined. A cell passed from west to east by one route and from south to north by
            // another ends with all four sides.
            roads[from] |= SideOf(to - from);
            roads[to] |= SideOf(from - to);
        }
    }
    return roads;
}

Spot DeckOf(char bridge) {
    return bridge == Sign::kBridgeAcross ? kEast : kNorth;
}

void LayRoad(const Look& look, Spot spot, Sides sides, LevelLayout& layout) {
    const RoadTile tile = RoadTile::Joining(sides);
    PathCellData& cell = Place(layout.PathCells, spot.Corner());
    cell.PathType = look.roads.at(tile.shape);
    cell.Rot = tile.rotation;
}

/// One bridge spans a row of signs, and is placed by the first of them.
void LayBridge(const TextMap& map, const Look& look, Spot first, LevelLayout& layout) {
    const char sign = map.At(first);
    const Spot deck = DeckOf(sign);
    // Beyond its edges the map never answers with a bridge, so this test and the loop below also
    // end there.
    if (map.At(first - deck) == sign) return;
    Spot last = first;
    while (map.At(last + deck) == sign) last = last + deck;

    BridgeCellData& bridge = Place(layout.BridgeCells, (first.Middle() + last.Middle()) / 2.f);
    bridge.BridgeType = look.bridge;
    bridge.Rot = deck == kEast ? 0 : 90;
    // Three signs lie 2 apart from first to last, so the scale is 1 + 2 / 1.75, about 2.14. That
    // stretches 1.75 cells to 3.75: the three cells and the same overhang.
    bridge.Scale.x = 1 + glm::distance(first.Corner(), last.Corner()) / (1 + kBridgeOverhang);
}

void LayTunnel(const TextMap& map, const Look& look, Spot spot, Sides sides, LevelLayout& layout) {
    TunnelCellData& cell = Place(layout.TunnelCells, spot.Corner());
    // A cell is roof until one of its joined sides leads out of the tunnel, and is then turned
    // away from that side. A second such side means that the tunnel is only one cell long.
    cell.TunnelType = TunnelType::Roof;
    cell.Rot = RoadTile::Joining(sides).rotation;
    for (const Spot step : kSteps) {
        if ((sides & SideOf(step)) == 0 || map.At(spot + step) == Sign::kTunnel) continue;
        if (cell.TunnelType == look.tunnel) Refuse("the tunnel at ({}, {}) needs two cells or more", spot.x, spot.y);
        cell.TunnelType = look.tunnel;
        cell.Rot = std::round(AngleOf(-step.Corner()));
    }
}

/// A ring of sandbags closes the road behind the place where a carrier lands.
void LayLanding(const Route& route, LevelLayout& layout) {
    // From (4, 2) on to (5, 2) this is (1, 0), which puts the sandbags at (4.25, 2.5).
    const Vec2 onwards = (route.cells[1] - route.cells[0]).Corner();
    MiscCellData& sandbags = Place(layout.MiscCells, route.cells[0].Middle() - onwards / 4.f);
    sandbags.MiscType = MiscType::Fence3;
    sandbags.Rot = std::round(AngleOf(onwards)) + 90;
    sandbags.Scale = {kLandingScale, kLandingScale, 1};
}

/// Adds the cell at this length to the path's spans, joined to the last one if they touch.
void Cover(std::vector<PathSpan>& spans, int path, float length) {
    // Cells at lengths 4 and 5 cover 3.5 to 4.5 and 4.5 to 5.5, which become one span from 3.5 to
    // 5.5. Halves are exact in a float, so ends that touch compare as equal.
    if (spans.empty() || spans.back().PathId != path || spans.back().EndPoint < length - 0.5f)
        spans.push_back({path, length - 0.5f});
    spans.back().EndPoint = length + 0.5f;
}

void MeasureSpans(const TextMap& map, const Route& route, int path, LevelLayout& layout) {
    for (int at = 1; at < SizeOf(route.cells); ++at) {
        const char sign = map.At(route.cells[at]);
        const bool goesAcross = route.cells[at].y == route.cells[at - 1].y;
        // Each step is one cell long, so an index serves as a length. It is negative for road
        // before walkFrom.
        const auto length = static_cast<float>(at) - static_cast<float>(route.walkFrom);
        if (sign == Sign::kTunnel) Cover(layout.TunnelsInfo.Tunnels, path, length);
        // A path that passes under the bridge, across its deck, gets no span.
        if (Sign::IsBridge(sign) && goesAcross == (DeckOf(sign) == kEast))
            Cover(layout.BridgesInfo.Bridges, path, length);
    }
}

}  // namespace

void LayRoads(const TextMap& map, const Look& look, const std::vector<Route>& routes, LevelLayout& layout) {
    const Roads roads = JoinCells(routes);
    for (const auto& [spot, sides] : roads) LayRoad(look, spot, sides, layout);
    for (const Spot spot : map.Spots()) {
        const char sign = map.At(spot);
        // The tunnels below rely on this: their roads.at(spot) finds an entry because a tunnel is
        // a road too.
        if (Sign::IsRoad(sign) && !roads.contains(spot)) Refuse("no path takes the road at ({}, {})", spot.x, spot.y);
        if (Sign::IsBridge(sign)) LayBridge(map, look, spot, layout);
        if (sign == Sign::kTunnel) LayTunnel(map, look, spot, roads.at(spot), layout);
        if (sign == Sign::kBase) Place(layout.BaseCells, spot.Middle()).BaseType = look.base;
    }
    for (int path = 0; path < SizeOf(routes); ++path) {
        MeasureSpans(map, routes[path], path, layout);
        if (routes[path].startsAtLanding) LayLanding(routes[path], layout);
    }
}

}  // namespace redoubt::levels
