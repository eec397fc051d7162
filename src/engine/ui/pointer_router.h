#pragma once

/// Turns the pointer's state into presses, taps, drags and wheel turns for the object under it (see
/// engine/input/pointer.h). The interface comes before the board.
namespace redoubt::PointerRouter {

/// For the frame loop, after the input is taken.
void Update();

}  // namespace redoubt::PointerRouter
