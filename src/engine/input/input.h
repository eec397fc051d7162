#pragma once

#include <span>
#include <string>
#include <string_view>

#include "base/geometry.h"
#include "base/named_enum.h"

namespace redoubt {

/// Escape is also the device's back key.
NAMED_ENUM(Key, Escape, Enter, Space, Tab, Backspace, Delete, Left, Right, Up, Down, Home, End, Shift, Control, Alt,
           Plus, Minus, A, B, C, D, E, F, G, H, I, J, K, L, M, N, O, P, Q, R, S, T, U, V, W, X, Y, Z, Digit0, Digit1,
           Digit2, Digit3, Digit4, Digit5, Digit6, Digit7, Digit8, Digit9, F1, F2, F3, F4, F5, F6, F7, F8, F9, F10, F11,
           F12);

enum class TouchPhase { Began, Moved, Stationary, Ended };

/// A finger on the screen. A pressed mouse is finger 0.
struct Touch {
    int finger = 0;
    TouchPhase phase = TouchPhase::Began;
    Vec2 position{};
    /// Since the last frame.
    Vec2 delta{};
};

/// What the player does in this frame, in screen units. The answers stay the same for the whole frame.
namespace Input {

/// The pointer is the mouse, or the finger that came down first.
Vec2 PointerPosition();
bool PointerWentDown();
/// From the frame of the press to the one before the release.
bool PointerIsHeld();
bool PointerWentUp();
/// Whether the interface, rather than the board, lies under the pointer.
bool IsOverInterface();

/// Includes those that ended in this frame.
std::span<const Touch> Touches();
/// In notches; positive away from the player.
float Wheel();

/// Also true when a held key repeats.
bool KeyWentDown(Key key);
bool KeyIsHeld(Key key);
/// UTF-8.
const std::string& TypedText();

// For the main loop and the driver. Events whose order matters, such as a press and its release, are spread over
// frames.
void QueuePointerDown(Vec2 position, int finger = 0);
void QueuePointerMove(Vec2 position, int finger = 0);
void QueuePointerUp(Vec2 position, int finger = 0);
void QueueWheel(float notches);
void QueueKeyDown(Key key);
void QueueKeyUp(Key key);
void QueueText(std::string_view text);
bool HasQueuedEvents();

/// For the frame loop.
void TakeEvents();

}  // namespace Input
}  // namespace redoubt
