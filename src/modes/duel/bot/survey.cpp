#include "modes/duel/bot/survey.h"

#include <cmath>

#include "base/numbers.h"
#include "combat/turrets/shooter.h"
#include "combat/turrets/turret_cell.h"
#include "level/board/empty_cell.h"
#include "level/board/waypoint.h"
#include "modes/duel/bot/ai.h"

namespace redoubt {
namespace {

constexpr float kSampleLength = 0.25f;
/// The cosine of the widest angle at which a shot still runs along the road.
constexpr float kAlongRoad = 0.9f;

/// By path: its length within reach, or only that which points at the place or away from it.
std::vector<int> RoadAround(Vec2 corner, float reach, bool inLineOnly = false) {
    std::vector<int> lengths;
    for (const Ref<Waypoint>& path : Waypoint::Waypoints) {
        float length = 0;
        // The last point only leads enemies on past the base.
        for (int end = 1; end + 1 < SizeOf(path->Points); ++end) {
            const Vec2 from = path->GetPoint(end - 1);
            const float span = glm::distance(from, path->GetPoint(end));
            const Vec2 heading = (path->GetPoint(end) - from) / span;
            // NOLINTNEXTLINE(clang-analyzer-security.FloatLoopCounter): it walks a length, not a count.
            for (float along = kSampleLength / 2; along < span; along += kSampleLength) {
                const Vec2 offset = from + heading * along - corner;
                const float distance = glm::length(offset);
                const bool isInLine = std::abs(glm::dot(offset, heading)) >= kAlongRoad * distance;
                if (distance <= reach && (isInLine || !inLineOnly)) length += kSampleLength;
            }
        }
        lengths.push_back(RoundToInt(length));
    }
    return lengths;
}

/// The bot reads every table at its own road, so the player's tables hold the opposite road there.
std::vector<int> ForPlayer(const std::vector<int>& byPath) {
    return {byPath.rbegin(), byPath.rend()};
}

float DangerAt(const EmptyCell& cell, bool fromPlayer1) {
    float danger = 0;
    for (const Ref<TurretCell>& turret : TurretCell::AvailableTurrets) {
        if (turret->shooter && turret->isPlayer1 == fromPlayer1) danger += turret->shooter->DangerTo(cell.Center());
    }
    return danger;
}

}  // namespace

int RoadCoveredBy(const TurretCell& turret, int path) {
    if (!turret.shooter) return 0;
    switch (turret.shooter->BulletType) {
        case BulletType::Simple: return turret.mgRange.at(path);
        case BulletType::Sniper: return turret.sniperRange.at(path);
        case BulletType::Cannon: return turret.cannonRange.at(path);
        case BulletType::Mortar: return turret.mortarRange.at(path);
        case BulletType::Tar: return turret.tarRange.at(path);
        default: return 0;
    }
}

void AI::SurveyBoard() const {
    for (const Ref<EmptyCell>& cell : EmptyCell::AvailableEmpties) Survey(*cell);
}

void AI::Survey(EmptyCell& cell) const {
    const Vec2 corner = cell.Position();
    // The bot has no mortar and no tar, so the nearest of its own kinds stand in for them.
    cell.shooterScore = cell.mgRange = RoadAround(corner, ReachOf(Towers::Mg));
    cell.tarRange = cell.cannonRange = RoadAround(corner, ReachOf(Towers::Cannon));
    cell.mortarRange = cell.sniperRange = RoadAround(corner, ReachOf(Towers::Sniper));
    cell.sniperScoreInRange = cell.sniperScore = RoadAround(corner, ReachOf(Towers::Sniper), true);

    cell.shooterScorePlayer = cell.mgRangePlayer = ForPlayer(cell.mgRange);
    cell.cannonRangePlayer = ForPlayer(cell.cannonRange);
    cell.mortarRangePlayer = cell.sniperRangePlayer = ForPlayer(cell.sniperRange);
    cell.sniperScoreInRangePlayer = cell.sniperScorePlayer = ForPlayer(cell.sniperScore);

    cell.damagePerSecondPlayer1 = DangerAt(cell, true);
    cell.damagePerSecondPlayer2 = DangerAt(cell, false);
}

}  // namespace redoubt
