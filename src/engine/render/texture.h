#pragma once

#include <algorithm>
#include <functional>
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
    /// The rows that the graphics card holds, which it copies when the texture grows; 0 before it is first shown.
    int UploadedHeight() const { return _uploadedHeight; }

    /// Hands pixels over a band of rows at a time, each band below the last and as wide as the first.
    using Bands = std::function<void(const std::function<void(const Bitmap& band)>& take)>;

    /// (x, y) is the top left corner. Pixels that were never written are undefined.
    void Write(int x, int y, Bitmap bitmap) { _patches.push_back({x, y, std::move(bitmap), {}}); }
    /// The same for pixels that are read only on their way to the graphics card, and never held whole in memory.
    void Write(int x, int y, Bands bands) { _patches.push_back({x, y, {}, std::move(bands)}); }
    /// For whoever decides when to let go of it.
    void MarkPainted(int frame) { _lastPainted = frame; }
    int LastPainted() const { return _lastPainted; }

    /// Adds rows at the bottom. What was written keeps its place, so that a texture can start as small as what it
    /// holds.
    void GrowTo(int height) { _height = std::max(_height, height); }

private:
    friend class Window;

    struct Patch {
        int x;
        int y;
        Bitmap bitmap;
        Bands bands;
    };

    int _width;
    int _height;
    std::vector<Patch> _patches;
    std::shared_ptr<SDL_Texture> _uploaded;
    int _uploadedHeight = 0;
    int _lastPainted = 0;
};

}  // namespace redoubt
