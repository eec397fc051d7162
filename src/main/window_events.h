#pragma once

namespace redoubt {

/// Throws `StartError` if the open window is on no display, unless SDL_VIDEODRIVER asked for just that.
void RequireDisplay();

/// Hands the engine what has happened to the window since the last frame: mouse, keys, size, focus and closing.
void TakeWindowEvents();

/// False while the window is minimised or hidden.
bool IsWindowSeen();

}  // namespace redoubt
