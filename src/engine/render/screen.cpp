/*
 * Keeps the window's size in pixels and derives the other measures and conversions from it at each
 * call, so a `Resize` shows at once.
 */
#include "engine/render/screen.h"

#include <algorithm>

namespace redoubt::Screen {
namespace {

Vec2 pixels = kReferenceSize;

}  // namespace

Vec2 Size() {
    return pixels / PixelsPerUnit();
}

Rect Bounds() {
    return {{0, 0}, Size()};
}

float Aspect() {
    return pixels.x / pixels.y;
}

int PixelWidth() {
    return static_cast<int>(pixels.x);
}

int PixelHeight() {
    return static_cast<int>(pixels.y);
}

float PixelsPerUnit() {
    // The tighter axis decides: 1920x720 pixels give min(1.5, 1) = 1, and so a screen 1920 units
    // wide.
    return std::min(pixels.x / kReferenceSize.x, pixels.y / kReferenceSize.y);
}

void Resize(int pixelWidth, int pixelHeight) {
    // Never below one pixel, as the scale and the height are divided by.
    pixels = Vec2(std::max(pixelWidth, 1), std::max(pixelHeight, 1));
}

Vec2 FromPixel(Vec2 pixel) {
    return Vec2(pixel.x, pixels.y - pixel.y) / PixelsPerUnit();
}

Vec2 ToPixel(Vec2 point) {
    return {point.x * PixelsPerUnit(), pixels.y - point.y * PixelsPerUnit()};
}

}  // namespace redoubt::Screen
