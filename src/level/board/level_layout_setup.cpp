/*
 * Makes one parent object for each list of cells and one for the paths, then fills them from a
 * layout. Init has to run before Setup and SetupWaypoints, which use the parents it makes;
 * CreateInstance sees to that itself.
 */
#include "level/board/level_layout_setup.h"

#include "app/events/event_manager.h"
#include "records/level_layout.h"

namespace redoubt {

REGISTER_COMPONENT(LevelLayoutSetup);

Ref<LevelLayoutSetup> LevelLayoutSetup::CreateInstance() {
    const auto setup = Object::Create("Environment")->Add<LevelLayoutSetup>();
    setup->Init();
    return setup;
}

void LevelLayoutSetup::Init() {
    // A blank layout is enough here: only the types of its lists and their parents are wanted, not
    // cells.
    const LevelLayout blank;
    LevelLayout::ForEachList(blank, [&](const auto& list) { _parents.Set(list.Type(), list.SetupParent(Host())); });
    _waypointsParent = Waypoints::SetupParent();
}

void LevelLayoutSetup::Setup(const LevelLayout& layout) {
    LevelLayout::ForEachList(layout, [&](const auto& list) { list.CreateCells(GetParent(list.Type())); });
}

void LevelLayoutSetup::SetupWaypoints(const LevelLayout& layout) {
    _waypointsParent->DestroyChildren();
    layout.Waypoints.Setup(_waypointsParent);
}

Ref<Object> LevelLayoutSetup::GetParent(CellType type) const {
    return _parents.At(type);
}

void LevelLayoutSetup::BackToPool() {
    EventManager::Fire(EventKeys::ON_CLEAR_LAYOUT);
}

}  // namespace redoubt
