/*
 * Collects the cells, paths, camera limits and carrier routes that it finds in the scene into
 * records. The functions do not build on one another, so a caller can use just the ones it needs.
 */
#include "level/board/level_layout_extractor.h"

#include "engine/scene/scene.h"
#include "level/board/empty_cell.h"
#include "level/board/obstacle_cell.h"
#include "level/board/path_cell.h"
#include "level/board/scenery_cells.h"
#include "level/board/waypoint.h"
#include "level/camera/camera_controller.h"
#include "level/carriers/personnel_carrier.h"

namespace redoubt::LevelLayoutExtractor {

LevelLayout& ExtractLayout(LevelLayout& layout) {
    LevelLayout::ForEachList(layout, []<class List>(List& list) {
        // Clearing first keeps a second extraction into the same layout from listing every cell
        // twice.
        list.Cells.clear();
        // Each list names its own cell class, so this one lambda searches the scene for the right
        // component in each list's turn.
        for (const auto& cell : Scene::FindAll<typename List::Cell>()) list.AddCell(*cell, cell->Position());
    });
    return layout;
}

Waypoints ExtractWaypoints() {
    Waypoints paths;
    for (const Ref<Waypoint>& path : Scene::FindAll<Waypoint>()) {
        paths.WaypointsDatas.push_back({path->index, path->id, path->Points, path->IsAirWay});
    }
    return paths;
}

CameraBounds ExtractCameraBounds() {
    const Ref<CameraController> camera = Scene::Find<CameraController>(Search::All);
    return {{camera->MinX, camera->MinY}, {camera->MaxX, camera->MaxY}};
}

PersonnelCarriersData ExtractPersonnelCarriersInfo() {
    PersonnelCarriersData routes;
    for (const Ref<PersonnelCarrier>& route : Scene::FindAll<PersonnelCarrier>())
        routes.PersonnelCarriers.push_back(route->GetData());
    return routes;
}

}  // namespace redoubt::LevelLayoutExtractor
