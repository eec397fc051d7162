#pragma once

#include <memory>
#include <vector>

#include "engine/render/bitmap.h"

struct SDL_Texture;

namespace redoubt {

/// Pixels on the graphics card. What is written waits in memory until a frame that uses it is really shown, so
/// nothing else needs a graphics card. Most code wants a `Picture` instead.
class Texture {
public:
    Texture(int width, int height) : _width(width), _height(height) {}

    int Width() const { return _width; }
    int Height() const { return _height; }

    /// (x, y) is the top left corner. Pixels that were never written are undefined.
    void Write(int x, int y, Bitmap bitmap) { _patches.push_back({x, y, std::move(bitmap)}); }

private:
    friend class Window;

    struct Patch {
        int x;
        int y;
        Bitmap bitmap;
    };

    int _width;
    int _height;
    std::vector<Patch> _patches;
    std::shared_ptr<SDL_Texture> _uploaded;
};

}  // namespace redoubt
