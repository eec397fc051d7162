#pragma once

#include "engine/render/screen.h"

namespace redoubt::UICanvasManager {

/// Whether the screen is squarish enough for the tablet layouts.
inline bool IsTablet() {
    return Screen::Aspect() >= 1 && Screen::Aspect() <= 1.6f;
}

}  // namespace redoubt::UICanvasManager
