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
    /// What the desktop shows for the open window, such as on its title bar and in the task switcher.
    static void SetIcon(const Picture& picture);
    /// Gives the `Screen` the size that the player has dragged the window to.
    static void UpdateScreenSize();

    /// Sets the open window's size in pixels, as a player's drag would.
    static void Resize(int width, int height);

    static void Show(const Painter& painter);
    /// With the window open, what it shows: the frame is drawn to the window, read back and presented.
    static Bitmap Capture(const Painter& painter);
    /// `canvas` is a `Picture::Canvas`.
    static void DrawTo(const Picture& canvas, const Painter& painter);
    /// Frees the textures that have gone since the last drawing. Without a graphics card they lie in main memory, so
    /// a frame that replaces the atlas calls this before it packs the pictures anew.
    static void FreeGoneTextures();

private:
    static void Render(const Painter& painter, Texture* target);
    static SDL_Texture* Upload(Texture& texture);
};

}  // namespace redoubt
