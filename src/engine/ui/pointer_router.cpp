/*
 * Follows one press at a time, from the touch that starts it to its release, and passes it to
 * handlers on the touched object or its ancestors. Begin finds who is pressed, Follow offers a
 * drag once the pointer has wandered far enough, and End decides on a tap and clears the shared
 * press. The wheel is handled apart from any press.
 */
#include "engine/ui/pointer_router.h"

#include "engine/input/input.h"
#include "engine/input/pointer.h"
#include "engine/physics/collider.h"
#include "engine/render/camera.h"
#include "engine/scene/guarded.h"
#include "engine/ui/interface.h"

namespace redoubt {
namespace {

/// How far a press may wander, in screen units, and still be a tap.
constexpr float kDragThreshold = 12;

// The target is what lay under the pointer at first; pressed and dragged are the target or
// ancestors of it, and either may be empty.
struct Press {
    PointerEvent event;
    Ref<Object> target;
    Ref<Object> pressed;
    Ref<Object> dragged;
    bool wandered = false;
};

Press press;

/// Asks the object's running handlers in turn, until one says yes.
template <class Handler>
bool AnyHandler(Ref<Object> object, auto ask) {
    // Object and count are tested again on each turn, since a handler that has just run may have
    // altered them.
    for (size_t i = 0; object && i < object->Components().size(); ++i) {
        Component& component = *object->Components()[i];
        auto* handler = component.IsRunning() ? dynamic_cast<Handler*>(&component) : nullptr;
        bool yes = false;
        if (handler != nullptr) Guarded(component, [&] { yes = ask(*handler); });
        if (yes) return true;
    }
    return false;
}

// Climbs from the object through its parents; the result is empty if nobody says yes, which Send
// then takes as nobody to tell.
template <class Handler>
Ref<Object> NearestThat(Ref<Object> object, auto ask) {
    while (object && !AnyHandler<Handler>(object, ask)) object = object->Parent();
    return object;
}

template <class Handler>
void Send(Ref<Object> object, void (Handler::*hook)(const PointerEvent&)) {
    AnyHandler<Handler>(object, [hook](Handler& handler) {
        (handler.*hook)(press.event);
        // Answering no keeps the search going, so each running handler of this kind on the object
        // is told.
        return false;
    });
}

Ref<Object> TargetAt(Vec2 point) {
    if (const Ref<Object> found = Interface::ObjectAt(point)) return found;
    const Ref<Camera> camera = Camera::Main();
    const Ref<Collider> collider = camera ? Collider::TapTargetAt(camera->ScreenToWorld(point)) : nullptr;
    return collider ? collider->Host() : Ref<Object>();
}

Ref<Object> Pressable(Ref<Object> target) {
    return NearestThat<PointerHandler>(target, [](PointerHandler&) { return true; });
}

void Begin(Vec2 position) {
    press = {};
    press.event = {position, position};
    press.target = TargetAt(position);
    press.pressed = Pressable(press.target);
    Send(press.pressed, &PointerHandler::OnPointerDown);
}

void OfferDrag(Vec2 movement) {
    // The search starts at the target rather than at the pressed object, so a drag handler below
    // the pressed one in the tree is asked too.
    press.dragged = NearestThat<DragHandler>(press.target, [&](DragHandler& it) { return it.TakesDrag(movement); });
    if (!press.dragged) return;
    // When another object takes the drag, the pressed one is released here and forgotten, so End
    // sends it neither a second release nor a tap.
    if (press.pressed != press.dragged) Send(std::exchange(press.pressed, {}), &PointerHandler::OnPointerUp);
    Send(press.dragged, &DragHandler::OnDragBegin);
}

void Follow(Vec2 position) {
    press.event.delta = position - std::exchange(press.event.position, position);
    const Vec2 movement = position - press.event.pressPosition;
    // After a press at (100, 50), a move to (110, 50) is only 10 long and offers nothing; going on
    // to (115, 50) offers a movement of (15, 0) with a delta of (5, 0). The offer is made once per
    // press, even if it is refused.
    if (!press.wandered && glm::length(movement) > kDragThreshold) {
        press.wandered = true;
        OfferDrag(movement);
    }
    if (press.event.delta != Vec2{}) Send(press.dragged, &DragHandler::OnDrag);
}

void End() {
    // Worked out before OnPointerUp, whose handlers may change what lies under the pointer. A
    // press that wandered without being taken as a drag can still be a tap.
    const bool tapped = !press.dragged && press.pressed && Pressable(TargetAt(press.event.position)) == press.pressed;
    Send(press.pressed, &PointerHandler::OnPointerUp);
    if (tapped) Send(press.pressed, &PointerHandler::OnTap);
    Send(press.dragged, &DragHandler::OnDragEnd);
    press = {};
}

}  // namespace

bool Input::IsOverInterface() {
    return static_cast<bool>(Interface::ObjectAt(PointerPosition()));
}

void PointerRouter::Update() {
    const Vec2 position = Input::PointerPosition();
    // These three run in this order so that a press and release within one frame still make a
    // whole tap.
    if (Input::PointerWentDown()) Begin(position);
    if (Input::PointerIsHeld() || Input::PointerWentUp()) Follow(position);
    if (Input::PointerWentUp()) End();
    if (Input::Wheel() != 0) {
        // A handler that refuses the wheel leaves it to the next one among its ancestors.
        NearestThat<DragHandler>(TargetAt(position), [](DragHandler& it) { return it.OnWheel(Input::Wheel()); });
    }
}

}  // namespace redoubt
