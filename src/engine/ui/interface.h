#pragma once

#include <optional>
#include <vector>

#include "engine/scene/object.h"

namespace redoubt {

class Control;
class Painter;
struct View;

/// All running canvases together.
namespace Interface {

/// The frontmost interface object that takes a touch at this point of the screen.
Ref<Object> ObjectAt(Vec2 point);
/// A point of the screen where a tap would reach the object, as near its middle as can be; none if it is hidden,
/// covered or scrolled out of view.
std::optional<Vec2> TapPointOf(Object& object);
/// Those that can be used and that a tap would reach, in the order of the scene.
std::vector<Ref<Control>> ReachableControls();

bool IsOnBoard(const Object& object);
/// From an interface object's own space to the screen.
Affine ToScreen(const Object& object);

// For the frame loop and the canvases.
void LayOut();
void Paint(Painter& painter);
void PaintTree(Object& top, Painter& painter, const View& view);

}  // namespace Interface
}  // namespace redoubt
