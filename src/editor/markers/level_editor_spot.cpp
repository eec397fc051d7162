/*
 * Applies a handle's look to its object and turns a press on it into an event that carries the
 * handle itself. Its receiver can read from it which spot was pressed, and for a span also which
 * span.
 */
#include "editor/markers/level_editor_spot.h"

#include "app/events/event_manager.h"
#include "engine/physics/collider.h"
#include "engine/render/sprite.h"

namespace redoubt {

REGISTER_COMPONENT(LevelEditorWaypointSpot);
REGISTER_COMPONENT(LevelEditorTunnelSpot);
REGISTER_COMPONENT(LevelEditorBridgeSpot);
REGISTER_COMPONENT(LevelEditorHelicopterSpot);

void LevelEditorSpot::Show(Vec2 position, Color color, float scale, bool takesPresses) {
    SetPosition(position);
    Host().SetLocalScale(scale);
    Get<Sprite>()->SetColor(color);
    // Both components are used unchecked, so the object must have them.
    Get<Collider>()->SetEnabled(takesPresses);
}

// Only the point's index comes with the handle; its path is the active one, as other paths'
// handles take no presses.
void LevelEditorWaypointSpot::OnPointerDown(const PointerEvent&) {
    EventManager::Fire(EventKeys::ON_LEVEL_EDITOR_CLICK_WAYPOINT, this);
}

void LevelEditorTunnelSpot::OnPointerDown(const PointerEvent&) {
    EventManager::Fire(EventKeys::ON_LEVEL_EDITOR_CLICK_TUNNEL, this);
}

void LevelEditorBridgeSpot::OnPointerDown(const PointerEvent&) {
    EventManager::Fire(EventKeys::ON_LEVEL_EDITOR_CLICK_BRIDGE, this);
}

void LevelEditorHelicopterSpot::OnPointerDown(const PointerEvent&) {
    EventManager::Fire(EventKeys::ON_LEVEL_EDITOR_CLICK_HELICOPTER_SPOT, this);
}

}  // namespace redoubt
