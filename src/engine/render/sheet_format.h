#pragma once

#include <cstdint>

/// The file `art/SHEET.pictures`, which the art compiler makes of one SVG sheet: a header, an entry for each picture,
/// and then their pixels, each picture deflated on its own. It never leaves the machine that built it.
namespace redoubt::SheetFormat {

constexpr char kExtension[] = ".pictures";
/// Change it whenever the same sheet would compile to something else: it is part of the key of cached sheets.
constexpr std::uint32_t kVersion = 2;

struct Header {
    std::uint32_t version = kVersion;
    std::uint32_t count = 0;
};

struct Entry {
    /// Without the sheet's name, and ended by a zero.
    char name[80];
    /// The view box, y down.
    float x, y, width, height;
    /// Left, top, right, bottom.
    float slices[4];
    std::int32_t pixelWidth, pixelHeight;
    /// 1 if every pixel covers what lies behind it, so that a picture that hides others is known before it is read.
    std::uint32_t opaque;
    /// The deflated pixels, counted from the start of the file.
    std::uint32_t offset, length;
};

}  // namespace redoubt::SheetFormat
