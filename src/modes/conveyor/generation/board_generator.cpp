#include "modes/conveyor/generation/board_generator.h"

#include <array>
#include <map>
#include <set>

#include "engine/scene/random.h"
#include "level/board/obstacle_cell.h"
#include "level/board/path_cell.h"
#include "level/board/road_tile.h"
#include "level/board/scenery_cells.h"
#include "level/board/weighted_random_obstacle_cell.h"
#include "level/themes/cell_theme_changer.h"
#include "modes/conveyor/generation/bridges.h"
#include "modes/conveyor/generation/conveyor_random_so.h"

namespace redoubt {

REGISTER_ASSET(BoardLook);

namespace {

constexpr std::array kBoardThemes{CellTheme::NormalDirt, CellTheme::NormalAsphalt, CellTheme::Desert, CellTheme::Snow};
/// In the order of the bits of `Sides`.
constexpr std::array<MapCell, 4> kCompass{{{1, 0}, {0, 1}, {-1, 0}, {0, -1}}};
constexpr Sides kCrossing = 0b1111;
/// Room around the map, for the belt on the left, the extra powers below and the counters above.
constexpr Vec2 kRoomLeftAndBelow{2.5f, 1.5f};
constexpr Vec2 kRoomRightAndAbove{1, 1.3f};
constexpr float kGroundSize = 35;
/// How far beyond what the camera can show the enemies of every road set out, in any window.
constexpr float kStartBeyondSight = 0.5f;
/// The picture of a bridge over one cell is this long.
constexpr float kBridgeLength = 1.75f;
constexpr int kObstacleDraws = 51;
constexpr float kWildChance = 0.7f;

class BoardBuilder {
public:
    BoardBuilder(const ConveyorRandomSO& config, const BoardLook& look)
        : _config(config),
          _look(look),
          _map(RoadMap::Generate(config)),
          _theme(kBoardThemes[Random::Game().Range(0, SizeOf(kBoardThemes))]) {
        _themes.Init(look.themeGroups);
    }

    LevelLayout Build(float aspect) {
        Frame(aspect);
        for (const MapCell base : _map.bases) PlaceBase(base);
        for (const RoadMap::Road& road : _map.roads) LayRoad(road);
        LayTilesAndBridges();
        GenerateEmptyCells();
        GrowWilds();
        return std::move(_layout);
    }

private:
    template <class Record>
    Record& Place(CellList<Record>& list, const Template<BaseCell>& cell, Vec2 position) {
        const CellTemplate themed = _themes.Themed(cell->GetTemplateID(), _theme);
        return *list.AddCell(dynamic_cast<const typename Record::Cell&>(themed ? *themed : *cell), position);
    }

    void Frame(float aspect) {
        const Rect needed{-_map.half.Corner() - kRoomLeftAndBelow, _map.half.Corner() + 1.0f + kRoomRightAndAbove};
        const Vec2 half = Vec2(aspect, 1) * std::max(needed.Size().x / aspect, needed.Size().y) / 2.0f;
        _layout.CameraBounds = _layout.InitCamera = {needed.Centre() - half, needed.Centre() + half};
        _seen = {needed.Centre() - half - Vec2(2, 1), needed.Centre() + half + 1.0f};
        Place(_layout.BackgroundCells, _look.bgTemplate, {}).Size = glm::max(Vec2(kGroundSize), _seen.Size() + 2.0f);
    }

    static void AddAround(std::set<MapCell>& cells, MapCell middle) {
        for (int cell = 0; cell < 9; ++cell) cells.insert(middle + MapCell{cell % 3 - 1, cell / 3 - 1});
    }

    /// It is drawn wider than its cell.
    void PlaceBase(MapCell base) {
        Place(_layout.BaseCells, _look.baseTemplate, base.Middle());
        AddAround(_taken, base);
    }

    /// The road is led in from out of sight. Its cells are whole, but the edge of the sight is not: the enemies set out
    /// at a point within the first cell, so that in every window they come into view as soon after they set out.
    void LayRoad(RoadMap::Road road) {
        const MapCell outward = road[0] - road[1];
        while (_seen.Contains(road.front().Middle())) road.insert(road.begin(), road.front() + outward);
        const Vec2 edge = glm::mix(_seen.min, _seen.max, (outward.Corner() + 1.0f) / 2.0f);
        const float beyondFirst = glm::dot(edge - road.front().Middle(), outward.Corner()) + kStartBeyondSight;
        _leadIns.push_back(beyondFirst);

        WaypointData path{.Index = SizeOf(_roads), .ID = SizeOf(_roads)};
        path.Points.push_back(road[0].Corner() + outward.Corner() * beyondFirst);
        for (size_t at = 1; at < road.size(); ++at) {
            path.Points.push_back(road[at].Corner());
            Join(road[at - 1], road[at]);
        }
        for (const MapCell cell : road) {
            _taken.insert(cell);
            AddAround(nearRoadCells, cell);
        }
        path.Points.push_back(2.0f * path.Points.back() - path.Points[road.size() - 2]);
        _layout.Waypoints.WaypointsDatas.push_back(std::move(path));
        _roads.push_back(std::move(road));
    }

    void Join(MapCell a, MapCell b) {
        const auto side = [](MapCell step) { return 1u << (std::ranges::find(kCompass, step) - kCompass.begin()); };
        _sides[a] |= side(b - a);
        _sides[b] |= side(a - b);
    }

    void LayTilesAndBridges() {
        std::vector<MapCell> crossings;
        for (const auto& [cell, sides] : _sides) {
            const RoadTile tile = RoadTile::Joining(sides);
            Place(_layout.PathCells, _look.roadTemplates.at(tile.shape), cell.Corner()).Rot = tile.rotation;
            if (sides == kCrossing) crossings.push_back(cell);
        }
        for (const BridgeRun& run : PlaceBridges(_map, std::move(crossings))) LayBridge(run);
    }

    void LayBridge(const BridgeRun& run) {
        const float extra = static_cast<float>(run.length - 1);
        BridgeCellData& bridge =
            Place(_layout.BridgeCells, _look.bridgeTemplate, run.first.Middle() + run.step.Corner() * extra / 2.0f);
        bridge.Rot = run.step.x != 0 ? 0 : 90;
        bridge.Scale.x = 1 + extra / kBridgeLength;

        // A road's points are one cell apart but for its first, so a place in it is also a length.
        for (int index = 0; index < SizeOf(_roads); ++index) {
            const RoadMap::Road& road = _roads[index];
            for (int at = 1; at + 1 < SizeOf(road); ++at) {
                const bool goesOn = road[at + 1] == run.first + run.step;
                if (road[at] != run.first || !(goesOn || road[at - 1] == run.first + run.step)) continue;
                const float start = static_cast<float>(at) + _leadIns[index] - (goesOn ? 0 : extra);
                _layout.BridgesInfo.Bridges.push_back({index, start - 0.5f, start + extra + 0.5f});
            }
        }
    }

    void GenerateEmptyCells() {
        _obstacles.init(_config.obstacles);
        for (int x = -_map.half.x; x <= _map.half.x; ++x) {
            for (int y = -_map.half.y; y <= _map.half.y; ++y) {
                if (!_taken.contains({x, y})) Fill({x, y});
            }
        }
    }

    void Fill(MapCell cell) {
        if (Random::Game().Value() <
            (nearRoadCells.contains(cell) ? _config.obstacleChanceNearRoad : _config.obstacleChance)) {
            for (int draw = 0; draw < kObstacleDraws; ++draw) {
                if (PlaceObstacle(cell)) return;
            }
        } else {
            _layout.EmptyCells.Cells.emplace_back(std::make_shared<EmptyCellData>())->Pos = Vec3(cell.Corner(), 0);
            _taken.insert(cell);
        }
    }

    bool PlaceObstacle(MapCell corner) {
        const Template<BaseCell> obstacle = _obstacles.getRandom().As<BaseCell>();
        const int width = RoundToInt(obstacle->Width()), height = RoundToInt(obstacle->Height());
        std::vector<MapCell> footprint;
        for (int row = 0; row < height; ++row) {
            for (int column = 0; column < width; ++column) footprint.push_back(corner + MapCell{column, row});
        }
        if (std::ranges::any_of(footprint, [&](MapCell cell) { return _taken.contains(cell); })) return false;
        Place(_layout.ObstacleCells, obstacle, corner.Corner());
        _taken.insert(footprint.begin(), footprint.end());
        return true;
    }

    /// From the top, so that what stands lower is drawn in front.
    void GrowWilds() {
        Random& random = Random::Looks();
        for (int y = FloorToInt(_seen.max.y); y >= FloorToInt(_seen.min.y); --y) {
            for (int x = FloorToInt(_seen.min.x); x <= FloorToInt(_seen.max.x); ++x) {
                const MapCell cell{x, y};
                const bool isOnMap = std::abs(x) <= _map.half.x && std::abs(y) <= _map.half.y;
                if (isOnMap || _taken.contains(cell) || nearRoadCells.contains(cell) || random.Value() > kWildChance)
                    continue;
                const Vec2 place = cell.Middle() + 0.25f * random.InUnitCircle();
                Place(_layout.MiscCells, random.Pick(_look.wildTemplates), place);
            }
        }
    }

    const ConveyorRandomSO& _config;
    const BoardLook& _look;
    const RoadMap _map;
    const CellTheme _theme;
    CellThemeChanger _themes;
    WeightedRandomObstacleCell _obstacles;

    LevelLayout _layout;
    /// A little more than the camera can show.
    Rect _seen;
    /// With their lead-ins.
    std::vector<RoadMap::Road> _roads;
    /// For each road, how far beyond its first cell its enemies set out.
    std::vector<float> _leadIns;
    std::map<MapCell, Sides> _sides;
    std::set<MapCell> _taken;
    std::set<MapCell> nearRoadCells;
};

}  // namespace

void BoardLook::Describe(Fields& fields) {
    FIELDS(themeGroups, bgTemplate, baseTemplate, bridgeTemplate, roadTemplates, wildTemplates);
}

LevelLayout GenerateBoard(const ConveyorRandomSO& config, const BoardLook& look, float aspect) {
    return BoardBuilder(config, look).Build(aspect);
}

}  // namespace redoubt
