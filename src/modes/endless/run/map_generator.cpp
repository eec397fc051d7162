/*
 * Lays the build cells once and replaces the roads whenever a wave is due for it. RoadPlanner
 * supplies each road as a list of cells, from which this code makes both the waypoints to follow
 * and the lines to draw. Old and new roads share the board while they cross-fade with the clock
 * stopped, and the old ones are destroyed afterwards.
 */
#include "modes/endless/run/map_generator.h"

#include <array>

#include "combat/turrets/turret_cell.h"
#include "engine/animation/tween.h"
#include "engine/render/line.h"
#include "engine/scene/random.h"
#include "level/board/empty_cell.h"
#include "level/board/waypoint.h"
#include "level/clock/tickmanager.h"
#include "level/hud/top_right_buttons.h"
#include "modes/endless/endless_gamemode_manager.h"
#include "modes/endless/endless_mode_so.h"
#include "modes/endless/run/endless_so.h"

namespace redoubt {

REGISTER_COMPONENT(MapGenerator);

namespace {

// Picked by road number, repeating after six, so that lines on shared cells lie side by side.
constexpr std::array kStripeOffsets{0.0f, -0.08f, 0.08f, -0.16f, 0.16f, 0.0f};
constexpr float kRoadOutSeconds = 0.25f;
constexpr float kRoadInSeconds = 0.65f;

/// At half saturation and full brightness.
Color PastelOf(float hue) {
    // Each channel runs from 0.5 to 1 as the hue goes round. Hue 0 gives (1, 0.5, 0.5), a light
    // red.
    const auto channel = [hue](float shift) {
        return 0.5f + 0.5f * Clamp01(std::abs(std::fmod(hue * 6 + shift, 6.0f) - 3) - 1);
    };
    return {channel(0), channel(4), channel(2)};
}

bool HoldsTurret(MapCell cell) {
    return TurretCell::TurretsContaints(cell.Middle());
}

}  // namespace

void MapGenerator::Describe(Fields& fields) {
    FIELDS(x, y, waypointTransform);
}

void MapGenerator::OnSceneStartedLoading() const {
    for (MapCell cell{-x, 0}; cell.x <= x; ++cell.x) {
        for (cell.y = -y; cell.y <= y; ++cell.y) {
            // The base takes the nine cells around (0, 0). A grid with x = 4 and y = 3 has 63
            // cells, which leaves 54 to build on.
            const bool isBase = std::abs(cell.x) <= 1 && std::abs(cell.y) <= 1;
            if (!isBase && !HoldsTurret(cell)) EmptyCell::CreateAt(cell.Corner());
        }
    }
}

void MapGenerator::setWave(const EndlessLevel& level, int waveCount) {
    const EndlessSO& config = *level.randomConfig;
    // With an interval of 5 the roads change at waves 0, 5, 10 and so on.
    if (!IsWaveDue(waveCount, config.changeWaveInterval)) return;
    TopRightButtons::Instance->ResetSpeed();
    Waypoint::Waypoints.clear();
    // Taken before any new road is created under the same parent, or the new ones would be faded
    // out and destroyed as well.
    const std::vector<Ref<Object>> oldRoads = waypointTransform->Children();
    std::vector<Ref<Object>> newRoads;
    for (const auto& road : RoadPlanner{config, {x, y}, config.Progress(waveCount), HoldsTurret}.Generate())
        newRoads.push_back(GenerateTiles(level, road, SizeOf(newRoads)));
    AnimateRoads(oldRoads, newRoads);
    EndlessGamemodeManager::OnMapGenerated.Emit();
}

Ref<Object> MapGenerator::GenerateTiles(const EndlessLevel& level, const RoadPlanner::Road& road, int index) {
    const Ref<Waypoint> path = level.roadTemplate.Create(waypointTransform);
    path->index = static_cast<uint8_t>(index);
    for (const MapCell cell : road) path->Points.push_back(cell.Corner());
    // The road stops one cell short of the base, so the last two points lead on from there,
    // halfway and then to the origin. An empty road would break this line.
    path->Points.push_back(road.back().Corner() / 2.0f);
    path->Points.emplace_back(0, 0);

    for (const Ref<Line>& band : path->Host().GetAllInChildren<Line>()) band->SetPoints(Offset(road, 0));
    // Uses the Looks generator, so colours take no numbers from the Game one that plans the roads.
    const Color colour = PastelOf(Random::Looks().Value());
    const Ref<Line> stripe = path->Host().Find("Stripe")->Get<Line>();
    // Must follow the loop above, which also puts the stripe on the middle of the road.
    stripe->SetPoints(Offset(road, kStripeOffsets[index % kStripeOffsets.size()]));
    stripe->SetColor(colour);
    if (level.theme == EndlessTheme::classic) path->Host().Find("Verge")->Get<Line>()->SetColor(colour);
    return path->Host();
}

// Takes both lists by value, because it is still running after setWave has returned and dropped
// its own.
Task MapGenerator::AnimateRoads(std::vector<Ref<Object>> oldRoads, std::vector<Ref<Object>> newRoads) {
    Tickmanager::SetAdditionalPlaybackSpeed("RoadAnimation", 0);
    const auto fade = [](Ref<Object> road, float from, float seconds) {
        for (const Ref<Line>& band : road->GetAllInChildren<Line>()) {
            band->SetAlpha(from);
            Tween::Fade(band, 1 - from, seconds);
        }
    };
    for (const Ref<Object>& road : oldRoads) fade(road, 1, kRoadOutSeconds);
    for (const Ref<Object>& road : newRoads) fade(road, 0, kRoadInSeconds);
    // Waits for the longer of the two fades. If fading out took longer than fading in, old roads
    // would vanish halfway.
    co_await Seconds(kRoadInSeconds);
    for (const Ref<Object>& road : oldRoads) road->Destroy();
    Tickmanager::SetAdditionalPlaybackSpeed("RoadAnimation", 1);
}

}  // namespace redoubt
