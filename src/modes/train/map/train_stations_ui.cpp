/*
 * Lays out pooled markers along the racers' tracks and rescales them against the map's zoom.
 * Refresh returns the old markers, has MarkTrack place each racer's stations and card, adds the
 * shared final sign and then applies the scale. Every child of the host is taken to be a marker,
 * both when clearing and when scaling.
 */
#include "modes/train/map/train_stations_ui.h"

#include <algorithm>

#include "app/pools/pool_ids.h"
#include "app/pools/pool_object_manager.h"
#include "base/numbers.h"
#include "engine/ui/box.h"
#include "level/board/waypoint.h"
#include "modes/train/map/train_markers.h"
#include "modes/train/train_mode_config.h"
#include "modes/train/train_mode_manager.h"
#include "modes/train/train_race.h"

namespace redoubt {

REGISTER_COMPONENT(TrainStationsUI);

void TrainStationsUI::Describe(Fields& fields) {
    FIELDS(_mapParent, _pivots);
}

void TrainStationsUI::Refresh(const std::vector<Ref<Waypoint>>& tracks) {
    for (const Ref<Object>& marker : Host().Children()) PoolObjectManager::BackToPool(marker);
    for (int racer = 0; racer < SizeOf(tracks); ++racer) MarkTrack(racer, *tracks[racer]);

    const TrainModeConfig& config = TrainModeManager::GetConfig();
    const std::vector<Vec2>& points = tracks.at(0)->Points;
    // The final sign stands on the last point but one of the first track: of 10 points, the one at
    // index 8. A path of fewer than two points makes at() throw.
    Place(PoolIds::TRAIN_FINAL_STATION_UI, points.at(points.size() - 2), config.StationsUIData.FinalStationSize)
        ->Get<TrainFinalStationUI>()
        ->Init(config.StationCount() - 1, TrainModeManager::GetPlayerData().Stars.back(), true);
    // Scales the new markers at once, without waiting for the next frame.
    FrameUpdate();
}

void TrainStationsUI::MarkTrack(int racerIndex, const Waypoint& track) {
    const TrainModeConfig& config = TrainModeManager::GetConfig();
    const TrainModeData& race = TrainModeManager::GetPlayersData();
    const TrainPlayerData& racer = race.PlayersData.at(racerIndex);
    const auto pointOf = [&](int station) {
        return track.Points.at(config.TrainsStations.Data.at(racerIndex).StationsWaypointIndexes.at(station));
    };

    // Stops before the final station, which Refresh places once for all tracks. With 10 levels,
    // this marks stations 0 to 8.
    for (int station = 0; station < config.StationCount() - 1; ++station) {
        Place(PoolIds::TRAIN_STATION_UI, pointOf(station), config.StationsUIData.StationSize)
            ->Get<TrainStationUI>()
            ->Init(station, racer.Stars.at(station), racer.IsUser);
    }
    // Racers at the final station would share one spot, so there each gets its own pivot.
    const Vec2 pivot = TrainRace::IsInFinalStation(racer) ? _pivots.at(racerIndex) : pointOf(racer.StationIndex);
    Place(PoolIds::TRAIN_USERINFO_UI, pivot, config.StationsUIData.UserInfoSize)
        ->Get<TrainUserinfoUI>()
        ->Init(race, racerIndex);
}

Ref<Object> TrainStationsUI::Place(const char* pool, Vec2 point, Vec2 size) {
    const Ref<Object> marker = PoolObjectManager::GetObject(pool, Host());
    marker->SetLocalPosition(point);
    Box::Of(*marker).SetSize(size);
    return marker;
}

void TrainStationsUI::FrameUpdate() {
    const Vec2 limit = TrainModeManager::GetConfig().StationsUIData.SizeLimit;
    // With limits of 0.5 and 2, a zoom of 0.8 gives 1.25, while a zoom of 4 gives 0.25, raised to
    // 0.5. The lower limit must not exceed the upper, as std::clamp requires.
    const float scale = std::clamp(1 / _mapParent->LocalScale().x, limit.x, limit.y);
    for (int marker = 0; marker < Host().ChildCount(); ++marker) Host().Child(marker).SetLocalScale(scale);
}

}  // namespace redoubt
