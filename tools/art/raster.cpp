/*
 * Draws the symbols of a sheet with librsvg and cairo, and packs them into one binary file or lays
 * them out on a PNG page. Both ways go through `Rasterise`, which asks the sheet for an SVG
 * document per drawing and returns a surface of exactly the drawing's pixel size. For the binary
 * file, worker threads turn those surfaces into deflated RGBA, and one thread then writes the
 * header, the table of entries and the pixel data in the order of the drawings. The sheet is only
 * read, so the workers share it without a lock.
 */
#include "tools/art/raster.h"

#include <algorithm>
#include <atomic>
#include <future>
#include <span>

#include <fmt/core.h>
#include <librsvg/rsvg.h>
#include <zlib.h>

#include "engine/render/sheet_format.h"

namespace redoubt::art {
namespace {

/// A blur sees only what is on the canvas, so a tile is drawn with this many pixels of its surroundings.
constexpr int kTileMargin = 48;

using Surface = std::unique_ptr<cairo_surface_t, decltype(&cairo_surface_destroy)>;
using Pen = std::unique_ptr<cairo_t, decltype(&cairo_destroy)>;

Surface NewSurface(int width, int height) {
    return {cairo_image_surface_create(CAIRO_FORMAT_ARGB32, width, height), cairo_surface_destroy};
}

Pen PenOn(const Surface& surface) {
    return {cairo_create(surface.get()), cairo_destroy};
}

// Draws on a canvas widened by the margin, then copies the middle out of it. A tile of 200 by 100
// pixels is drawn on 296 by 196, and the 48 pixels on each side fall away in the copy.
Surface Rasterise(const Sheet& sheet, const Drawing& drawing) {
    const int margin = drawing.isTile ? kTileMargin : 0;
    const int width = drawing.PixelWidth() + 2 * margin, height = drawing.PixelHeight() + 2 * margin;
    const std::string svg = sheet.Document(drawing, margin);
    const Surface canvas = NewSurface(width, height);
    const RsvgRectangle viewport{0, 0, static_cast<double>(width), static_cast<double>(height)};

    g_autoptr(GError) error = nullptr;
    const std::unique_ptr<RsvgHandle, decltype(&g_object_unref)> handle(
        rsvg_handle_new_from_data(reinterpret_cast<const guint8*>(svg.data()), svg.size(), &error), g_object_unref);
    // A text that does not parse gives a null handle, and a failed drawing returns false. Both
    // have filled in `error`, which the message relies on.
    if (!handle || !rsvg_handle_render_document(handle.get(), PenOn(canvas).get(), &viewport, &error)) {
        throw std::runtime_error(fmt::format("symbol '{}': {}", drawing.symbol, error->message));
    }

    Surface picture = NewSurface(drawing.PixelWidth(), drawing.PixelHeight());
    const Pen pen = PenOn(picture);
    // The negative offset puts the canvas pixel at (margin, margin) on the picture's origin.
    cairo_set_source_surface(pen.get(), canvas.get(), -margin, -margin);
    cairo_paint(pen.get());
    // Cairo may hold back drawing, so it must be flushed before `DeflatedPixels` reads the memory
    // directly.
    cairo_surface_flush(picture.get());
    return picture;
}

struct Pixels {
    std::string deflated;
    bool opaque = false;
};

/// Cairo's pixels are already multiplied by their alpha, as the engine wants them.
Pixels DeflatedPixels(const Sheet& sheet, const Drawing& drawing) {
    const Surface surface = Rasterise(sheet, drawing);
    // One span can cover the whole picture because ARGB32 rows take four bytes a pixel and have no
    // padding between them.
    const std::span argb(reinterpret_cast<const std::uint32_t*>(cairo_image_surface_get_data(surface.get())),
                         drawing.PixelWidth() * drawing.PixelHeight());
    std::vector<Bytef> rgba(argb.size_bytes());
    Bytef* next = rgba.data();
    for (const std::uint32_t pixel : argb) {
        // A cairo pixel is one number with alpha in its top byte. Shifting takes out red, green,
        // blue and alpha whatever the machine's byte order: 0x80402010 becomes the bytes 40 20 10
        // 80.
        for (const int shift : {16, 8, 0, 24}) *next++ = static_cast<Bytef>(pixel >> shift);
    }
    // This is the upper limit for any input, so the buffer cannot be too small and a failure below
    // comes down to memory. `compress2` then puts the true length into `size`.
    uLongf size = compressBound(rgba.size());
    std::string deflated(size, '\0');
    if (compress2(reinterpret_cast<Bytef*>(deflated.data()), &size, rgba.data(), rgba.size(), Z_BEST_SPEED) != Z_OK) {
        throw std::bad_alloc();
    }
    deflated.resize(size);
    const bool opaque = std::ranges::all_of(argb, [](std::uint32_t pixel) { return pixel >> 24 == 0xff; });
    return {std::move(deflated), opaque};
}

// Writes the record as it lies in memory, so T must be a flat struct without pointers.
template <class T>
void Append(std::string& bytes, const T& record) {
    bytes.append(reinterpret_cast<const char*>(&record), sizeof record);
}

}  // namespace

// `threads` must be at least 1, since with no workers the pixels would stay empty.
std::string Compile(const Sheet& sheet, unsigned threads) {
    const std::vector<Drawing>& drawings = sheet.Drawings();
    // Sized before the workers start and never resized, so each can write to its own element
    // without a lock.
    std::vector<Pixels> pixels(drawings.size());
    std::atomic<std::size_t> next = 0;
    std::vector<std::future<void>> workers(threads);
    for (auto& worker : workers) {
        worker = std::async(std::launch::async, [&] {
            // The atomic counter hands out each index once, so a slow picture holds up only the
            // worker that drew it.
            for (std::size_t i; (i = next++) < drawings.size();) pixels[i] = DeflatedPixels(sheet, drawings[i]);
        });
    }
    // `get` waits, and throws here what a worker threw.
    for (auto& worker : workers) worker.get();

    std::string file;
    Append(file, SheetFormat::Header{.count = static_cast<std::uint32_t>(drawings.size())});
    // Offsets count from the start of the file. If header and table end at byte T, deflated
    // pictures of 100 and 50 bytes get the offsets T and T + 100.
    std::size_t offset = file.size() + drawings.size() * sizeof(SheetFormat::Entry);
    for (std::size_t i = 0; i < drawings.size(); ++i) {
        const Drawing& drawing = drawings[i];
        SheetFormat::Entry entry{.x = drawing.x,
                                 .y = drawing.y,
                                 .width = drawing.width,
                                 .height = drawing.height,
                                 .pixelWidth = drawing.PixelWidth(),
                                 .pixelHeight = drawing.PixelHeight(),
                                 .opaque = pixels[i].opaque,
                                 .offset = static_cast<std::uint32_t>(offset),
                                 .length = static_cast<std::uint32_t>(pixels[i].deflated.size())};
        // Leaves the last byte of the name alone. The constructor of `Sheet` has already refused
        // names that would be cut here.
        drawing.Name().copy(entry.name, sizeof entry.name - 1);
        std::ranges::copy(drawing.slices, entry.slices);
        Append(file, entry);
        offset += entry.length;
    }
    for (const Pixels& picture : pixels) file += picture.deflated;
    return file;
}

void WriteContactSheet(const Sheet& sheet, const std::filesystem::path& file) {
    constexpr int kWidth = 1600, kGap = 10, kCaptionHeight = 16, kLetterWidth = 7, kLongestSide = 380;
    struct Place {
        const Drawing* drawing;
        int x;
        int y;
        double scale;
    };
    std::vector<Place> places;
    int x = kGap, y = kGap, bottom = 0;
    for (const Drawing& drawing : sheet.Drawings()) {
        // Shrinks large pictures but never enlarges small ones: 760 by 380 pixels gets the scale
        // 0.5.
        const double scale = std::min(1., 1. * kLongestSide / std::max(drawing.PixelWidth(), drawing.PixelHeight()));
        // A small picture is given the estimated width of its caption, so that names do not run
        // into each other.
        const int width = std::max<int>(scale * drawing.PixelWidth(), kLetterWidth * std::ssize(drawing.Name()));
        // `bottom` is the lowest edge placed so far, so a new row clears even the tallest picture
        // above it.
        if (x + width > kWidth) std::tie(x, y) = std::pair(kGap, bottom);
        places.push_back({&drawing, x, y, scale});
        x += width + kGap;
        bottom = std::max<int>(bottom, y + kCaptionHeight + scale * drawing.PixelHeight() + kGap);
    }

    const Surface page = NewSurface(kWidth, std::max(bottom, 1));
    cairo_t* const pen = cairo_create(page.get());
    cairo_set_source_rgb(pen, 0.42, 0.5, 0.46);
    cairo_paint(pen);
    cairo_set_source_rgb(pen, 1, 1, 1);
    cairo_set_font_size(pen, 12);
    for (const Place& place : places) {
        cairo_move_to(pen, place.x, place.y + 11);
        cairo_show_text(pen, place.drawing->Name().c_str());
        // Without save and restore, the shifts and scales would add up from place to place, and
        // the next caption would be painted with this picture instead of white.
        cairo_save(pen);
        cairo_translate(pen, place.x, place.y + kCaptionHeight);
        cairo_scale(pen, place.scale, place.scale);
        // The surface may go at the end of this statement, because the pen keeps its own reference
        // to it.
        cairo_set_source_surface(pen, Rasterise(sheet, *place.drawing).get(), 0, 0);
        cairo_paint(pen);
        cairo_restore(pen);
    }
    cairo_destroy(pen);
    if (cairo_surface_write_to_png(page.get(), file.c_str()) != CAIRO_STATUS_SUCCESS) {
        throw std::runtime_error(fmt::format("cannot write {}", file.string()));
    }
}

}  // namespace redoubt::art
