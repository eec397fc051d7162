#pragma once

#include "base/geometry.h"

/// The size of the window. Game code works in screen units, with the origin at the bottom left and y up: the screen
/// is 1280x720 of them in a 16:9 window, and grows along one axis in a window of any other shape.
namespace redoubt::Screen {

constexpr Vec2 kReferenceSize{1280, 720};
constexpr float kReferenceAspect = kReferenceSize.x / kReferenceSize.y;

Vec2 Size();
Rect Bounds();
/// Width over height.
float Aspect();

int PixelWidth();
int PixelHeight();
float PixelsPerUnit();
void Resize(int pixelWidth, int pixelHeight);

/// Pixels count from the top left, y down.
Vec2 FromPixel(Vec2 pixel);
Vec2 ToPixel(Vec2 point);

}  // namespace redoubt::Screen
