#pragma once

#include "base/geometry.h"

/// Gestures, through the same input as the mouse's and over as many frames as they need. Points are in screen units.
namespace redoubt::drive::Finger {

void Tap(Vec2 point);
/// Comes to rest before it lets go, so that nothing is flung.
void Drag(Vec2 from, Vec2 to);

/// Runs frames until the game has taken all the input that is queued.
void Settle();

}  // namespace redoubt::drive::Finger
