#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "base/geometry.h"

namespace redoubt {

class Json;
struct Bitmap;
struct PictureSource;
struct Reading;

/// A board cell is one world unit, and this many units of a drawing.
constexpr float kArtUnitsPerCell = 64;

/// The edges of a picture that keep their size when it is stretched, in art units.
struct Borders {
    float left = 0;
    float top = 0;
    float right = 0;
    float bottom = 0;

    bool operator==(const Borders&) const = default;
};

/// A drawing, such as "turrets/cannon_1" (see docs/art.md), or none. Cheap to copy; its pixels are not read until it
/// is first painted. Sizes are in art units, which in the interface are screen units.
class Picture {
public:
    Picture() = default;
    explicit Picture(std::shared_ptr<PictureSource> source) : _source(std::move(source)) {}

    /// Empty if there is no such picture.
    static Picture Find(std::string_view name);
    /// The same, but a missing picture is logged as an error.
    static Picture Named(std::string_view name);
    /// A plain white square, one cell wide.
    static const Picture& White();
    /// A picture made while the game runs, such as a glyph. It is batched with all others. The bitmap covers `bounds`.
    static Picture FromBitmap(Bitmap bitmap, const Rect& bounds);
    /// A picture for the `Window` to draw to, one art unit to the pixel.
    static Picture Canvas(int width, int height);

    explicit operator bool() const { return _source != nullptr; }
    bool operator==(const Picture&) const = default;

    const std::string& Name() const;
    /// Where the drawing lies around its pivot, y up.
    Rect Bounds() const;
    Vec2 Size() const { return Bounds().Size(); }
    /// From (0, 0) at the bottom left to (1, 1).
    Vec2 Pivot() const;
    Borders Slices() const;
    bool IsSliced() const { return Slices() != Borders{}; }
    /// This drawing in the colours of a palette, or in the default ones if it has no such variant.
    Picture InPalette(std::string_view palette) const;

    /// In data a picture is its name, or "" for none. An unknown name is a `DataError`.
    void Read(const Json& json, const Reading& reading);
    Json Write() const;

    PictureSource* Source() const { return _source.get(); }

private:
    std::shared_ptr<PictureSource> _source;
};

}  // namespace redoubt
