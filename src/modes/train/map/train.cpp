/*
 * Builds one racer's train from pooled parts and lays it along a waypoint track. Init couples the
 * parts, colours the wagons and starts MoveToStation if the racer has changed station. The
 * position is held in _value alone, from which SetValue places the locomotive and trails the
 * wagons behind it. Both arriving and cancelling report to TrainModeManager.
 */
#include "modes/train/map/train.h"

#include <algorithm>
#include <cmath>

#include <glm/trigonometric.hpp>

#include "app/pools/pool_ids.h"
#include "app/pools/pool_object_manager.h"
#include "base/numbers.h"
#include "engine/scene/time.h"
#include "engine/ui/box.h"
#include "engine/ui/image.h"
#include "level/board/waypoint.h"
#include "modes/train/train_mode_config.h"
#include "modes/train/train_mode_manager.h"

namespace redoubt {

REGISTER_COMPONENT(Train);

void Train::Describe(Fields& fields) {
    FIELDS(_visible, _invisible, _wagonWidthReal);
}

void Train::Init(Ref<Waypoint> waypoint, int trainIndex) {
    _waypoint = waypoint;
    _trainIndex = trainIndex;
    Couple();
    ShowWagons();
    // A refresh during a drive has just replaced the parts, so they are put at the present
    // position, and the running task drives them on.
    if (_isMoving) return SetValue(_value);

    const TrainPlayerData& racer = TrainModeManager::GetPlayersData().PlayersData.at(trainIndex);
    SetValue(ValueAt(racer.PreviousStationIndex));
    if (racer.StationIndex != racer.PreviousStationIndex) _movement = MoveToStation(racer.StationIndex);
}

void Train::Couple() {
    for (const Ref<Object>& part : Host().Children()) PoolObjectManager::BackToPool(part);
    _wagons.clear();
    const TrainUIData& data = TrainModeManager::GetConfig().TrainUIData;
    // The locomotive is counted too, hence <=: a WagonCount of 3 gives four parts.
    while (SizeOf(_wagons) <= data.WagonCount) {
        const char* pool = _wagons.empty() ? PoolIds::TRAIN_LOCOMOTIVE : PoolIds::TRAIN_WAGON;
        _wagons.push_back(PoolObjectManager::GetObject<Image>(pool, Host()));
        Box::Of(_wagons.back()->Host()).SetSize(Vec2(static_cast<float>(data.WagonSize)));
    }
    Box::Of(Host()).LayOutNow();
}

void Train::ShowWagons() {
    const int wagonsLeft = TrainModeManager::GetPlayersData().PlayersData.at(_trainIndex).WagonsLeft;
    for (int part = 0; part < SizeOf(_wagons); ++part) {
        // Part numbers match wagon numbers, as the locomotive is part 0. With 2 wagons left, parts
        // 1 and 2 are visible and part 3 is not.
        _wagons[part]->SetColor(part == 0 || part <= wagonsLeft ? _visible : _invisible);
    }
}

float Train::ValueAt(int station) const {
    const TrainStationsData& track = TrainModeManager::GetConfig().TrainsStations.Data.at(_trainIndex);
    // A station 300 along a track of 1200 gives 0.25.
    return _waypoint->GetLengthToPoint(track.StationsWaypointIndexes.at(station)) / _waypoint->GetCurrentLength();
}

Object& Train::Locomotive() const {
    return _wagons.at(0)->Host();
}

void Train::SetValue(float value) {
    _value = value;
    // Measured through the host's transform, so the spacing follows the scale of the map.
    const float spacing = glm::length(Host().Space().Point({_wagonWidthReal, 0}) - Position());
    float distance = value * _waypoint->GetCurrentLength();
    for (const Ref<Image>& part : _wagons) {
        const Vec2 place = _waypoint->GetPointAtLenght(distance);
        distance -= spacing;
        // The distance has already been moved back by one spacing, so each part faces away from
        // the place of the one behind it.
        const Vec2 heading = place - _waypoint->GetPointAtLenght(distance);
        part->SetPosition(place);
        part->Host().SetRotation(glm::degrees(std::atan2(heading.y, heading.x)));
    }
}

Task Train::MoveToStation(int station) {
    _isMoving = true;
    // A target that is not ahead skips the loop but still reports the arrival. The min below keeps
    // the last step from overshooting.
    for (const float target = ValueAt(station); _value < target;) {
        co_await Frames(1);
        SetValue(std::min(target, _value + TrainModeManager::GetConfig().TrainUIData.TrainSpeed * Time::Delta()));
    }
    _isMoving = false;
    TrainModeManager::OnTrainArrived(_trainIndex);
}

void Train::CancelMovement() {
    _movement.Cancel();
    // The cancelled task no longer reaches its own ending, so the flag and the report are handled
    // here.
    _isMoving = false;
    TrainModeManager::OnTrainArrived(_trainIndex);
}

}  // namespace redoubt
