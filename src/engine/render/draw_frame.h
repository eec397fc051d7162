#pragma once

#include "engine/render/bitmap.h"

namespace redoubt {

class Painter;

/// Paints the board as the main camera sees it, and the interface over it.
const Painter& PaintFrame();

/// Paints the frame and shows it in the open `Window`.
void DrawFrame();

/// Paints the frame and gives its pixels, with or without a window.
Bitmap CaptureFrame();

}  // namespace redoubt
