#include "level/board/path_cell.h"

#include "combat/power_ups/power_up_context_menu.h"
#include "combat/power_ups/power_up_timer.h"
#include "engine/render/sprite.h"
#include "engine/scene/scene.h"
#include "level/board/board_taps.h"

namespace redoubt {

REGISTER_COMPONENT(PathCell);

void PathCell::Describe(Fields& fields) {
    BaseCell::Describe(fields);
    FIELDS(PathType);
}

void PathCell::OnActivated() {
    ListedCell::OnActivated();
    // It may have gone back to its pool frozen.
    if (const Ref<Sprite> road = GetSprite()) {
        road->SetSolid(false);
        road->SetColor(Colors::kWhite);
    }
}

void PathCell::OnDeactivated() {
    ListedCell::OnDeactivated();
    std::erase(AvailableWayPointPaths, Ref<PathCell>(this));
    wayPointsContainer.clear();
}

void PathCell::OnTap(const PointerEvent&) {
    if (!BoardTaps::IsMatchRunning() || BoardTaps::CancelRepair() || !WasTapMeant()) return;
    // The road drawn on beyond where its paths begin, which a wide window shows: a mine there would wait for nobody.
    if (wayPointsContainer.empty()) return;
    for (const Ref<PowerUpTimer>& button : Scene::FindAll<PowerUpTimer>()) button->MakeMeNotice();
    const Ref<PowerUpContextMenu> menu = PowerUpContextMenu::Instance;
    if (menu && menu->OffersRoads() && !BoardTaps::IsStoryPlaying()) menu->Open(this);
}

void PathCell::AddWAypoint(int wayPoint, int indexPoint) {
    if (wayPointsContainer.empty()) AvailableWayPointPaths.push_back(this);
    wayPointsContainer.push_back({wayPoint, indexPoint});
}

PathCell::Crossing PathCell::FirstCrossing() const {
    // At a bend the later segment counts: its end is the point still ahead.
    const auto first =
        std::ranges::min_element(wayPointsContainer.rbegin(), wayPointsContainer.rend(), {}, &Crossing::wayPoint);
    return first != wayPointsContainer.rend() ? *first : Crossing{};
}

}  // namespace redoubt
