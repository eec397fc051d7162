/*
 * Converts records of the older format by rewriting the cell names in each stored wave.
 * SyncVersions guards the conversion by the record's version, and FixCellPosition changes one name
 * by replacing the position text inside it.
 */
#include "state/save/migration.h"

#include "base/format.h"
#include "base/strings.h"
#include "state/record/game_state.h"

namespace redoubt {
namespace {

/// The origin, unless the first brackets hold three numbers.
Vec3 PositionIn(std::string_view name) {
    const size_t open = name.find('(');
    const size_t close = name.find(')', open);
    // A missing opening bracket ends here too, since a search from npos finds nothing.
    if (close == name.npos) return Vec3(0);
    const std::vector<std::string> parts = Split(name.substr(open + 1, close - open - 1), ',');
    if (parts.size() != 3) return Vec3(0);
    const auto x = ParseFloat(parts[0]), y = ParseFloat(parts[1]), z = ParseFloat(parts[2]);
    return x && y && z ? Vec3(*x, *y, *z) : Vec3(0);
}

std::string PositionText(Vec3 position) {
    return Format("({0:F2}, {1:F2}, {2:F2})", position.x, position.y, position.z);
}

void FixSavedWaves(GameState& state) {
    for (auto& [level, wave] : state.StoredWaveStates) {
        for (CreatedTurretInfo& turret : wave.CreatedTurret) turret.CellName = FixCellPosition(turret.CellName);
        for (std::string& obstacle : wave.RemovedObstacle) obstacle = FixCellPosition(obstacle);
        OrderedMap<std::string, float> healths;
        for (const auto& [obstacle, health] : wave.ObstacleHealth) healths.Set(FixCellPosition(obstacle), health);
        wave.ObstacleHealth = std::move(healths);
    }
}

}  // namespace

void SyncVersions(GameState& state) {
    // Converting twice would move a cell twice, from 3.50 to 3.00 and then to 2.50, so the version
    // is raised as soon as the names are changed.
    if (state.Version > 1) return;
    FixSavedWaves(state);
    state.Version = GameState::kVersion;
}

std::string FixCellPosition(const std::string& name) {
    const Vec3 old = PositionIn(name);
    // With z at -1, x and y lose 1.5 and z becomes 0: (3.50, 4.50, -1.00) gives (2.00, 3.00,
    // 0.00).
    const Vec3 fixed = old.z == -1 ? Vec3(old.x - 1.5f, old.y - 1.5f, 0) : old - Vec3(0.5f, 0.5f, 0);
    // A name without a position is taken as the origin, whose text it does not contain, so it
    // stays as it is.
    return Replace(name, PositionText(old), PositionText(fixed));
}

}  // namespace redoubt
