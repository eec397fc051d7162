#pragma once

#include <string>

#include "engine/render/bitmap.h"

struct SDL_Texture;

namespace redoubt {

class Painter;
class Picture;
class Texture;

/// Turns what a `Painter` has collected into pixels. A program that never opens the window can still capture frames:
/// the first capture starts a renderer that needs no display. Failures throw.
class Window {
public:
    /// A resizable window of the `Screen`'s size.
    static void Open(const std::string& title);
    static bool IsOpen();
    /// Gives the `Screen` the size that the player has dragged the window to.
    static void UpdateScreenSize();

    static void Show(const Painter& painter);
    static Bitmap Capture(const Painter& painter);
    /// `canvas` is a `Picture::Canvas`.
    static void DrawTo(const Picture& canvas, const Painter& painter);

private:
    static void Render(const Painter& painter, Texture* target);
    static SDL_Texture* Upload(Texture& texture);
};

}  // namespace redoubt
