#include "engine/render/atlas.h"

#include <algorithm>
#include <deque>
#include <optional>
#include <utility>

namespace redoubt::Atlas {
namespace {

/// A whole battle fits on one page. Spread over two, its pictures alternate between them in a hundred draw calls.
constexpr int kPageSize = 4096;
constexpr int kMargin = 1;
/// Shelf heights are multiples of this, so that pictures of nearly one height share them.
constexpr int kShelfStep = 8;
/// A picture with more pixels than this, a backdrop say, gets a page to itself.
constexpr int kMostSharedPixels = kPageSize * kPageSize / 32;
constexpr long kLeastBudgetPixels = 3L * kPageSize * kPageSize / 2;

struct Spot {
    Texture* texture;
    int x;
    int y;
};

/// A texture filled with rows of pictures.
class Page {
public:
    Page(int width, int height) : _texture(width, height) {}

    std::optional<Spot> Reserve(int width, int height) {
        Shelf* best = nullptr;
        for (Shelf& shelf : _shelves) {
            const bool fits = height <= shelf.height && shelf.used + width <= _texture.Width();
            if (fits && (!best || shelf.height < best->height)) best = &shelf;
        }
        const int room = _texture.Height() - _used;
        const bool wasteful = !best || best->height > height * 3 / 2 + kShelfStep;
        if (wasteful && height <= room && width <= _texture.Width()) {
            const int shelfHeight = std::min(room, (height + kShelfStep - 1) / kShelfStep * kShelfStep);
            best = &_shelves.emplace_back(Shelf{_used, shelfHeight});
            _used += shelfHeight;
        }
        if (!best) return std::nullopt;
        return Spot{&_texture, std::exchange(best->used, best->used + width), best->top};
    }

private:
    struct Shelf {
        int top;
        int height;
        int used = 0;
    };

    Texture _texture;
    std::vector<Shelf> _shelves;
    int _used = 0;
};

std::deque<Page> pages;
int generation = 1;
long heldPixels = 0;
long budgetPixels = kLeastBudgetPixels;
bool justEmptied = false;
bool renewAsked = false;

Spot Reserve(int width, int height) {
    for (Page& page : pages) {
        if (const auto spot = page.Reserve(width, height)) return *spot;
    }
    const bool alone = width * height > kMostSharedPixels || std::max(width, height) > kPageSize;
    const int pageWidth = alone ? width : kPageSize, pageHeight = alone ? height : kPageSize;
    heldPixels += pageWidth * pageHeight;
    return pages.emplace_back(pageWidth, pageHeight).Reserve(width, height).value();
}

void ApplyLook(Bitmap& bitmap, Look look) {
    if (look == Look::Normal) return;
    for (Pixel& pixel : bitmap.pixels) {
        const auto luminance = static_cast<std::uint8_t>((77 * pixel.r + 150 * pixel.g + 29 * pixel.b) >> 8);
        pixel.r = pixel.g = pixel.b = look == Look::Solid ? pixel.a : luminance;
    }
}

AtlasRegion Pack(const PictureSource& picture, Look look, int halvings) {
    Bitmap bitmap = picture.read();
    for (int i = 0; i < halvings; ++i) bitmap = bitmap.Halved();
    ApplyLook(bitmap, look);
    bitmap = bitmap.Padded(kMargin, picture.hardEdges);

    const Spot spot = Reserve(bitmap.width, bitmap.height);
    spot.texture->Write(spot.x, spot.y, std::move(bitmap));
    const Vec2 page(spot.texture->Width(), spot.texture->Height());
    const Vec2 size = picture.pixelSize / static_cast<float>(1 << halvings);
    const Vec2 topLeft(spot.x + kMargin, spot.y + kMargin);
    return {spot.texture, (topLeft + Vec2(0, size.y)) / page, Vec2(size.x, -size.y) / page, generation};
}

}  // namespace

const AtlasRegion& RegionOf(PictureSource& picture, Look look, int halvings) {
    if (picture.canvas) return picture.regions[0][0] = {picture.canvas.get(), {0, 1}, {1, -1}};
    AtlasRegion& region = picture.regions[static_cast<int>(look)][halvings];
    if (region.generation != generation) region = Pack(picture, look, halvings);
    return region;
}

void Trim() {
    // What a single frame needs must fit with room to spare, or every frame would read all its pictures again.
    if (std::exchange(justEmptied, false)) budgetPixels = std::max(kLeastBudgetPixels, 2 * heldPixels);
    if (!std::exchange(renewAsked, false) && heldPixels <= budgetPixels) return;
    pages.clear();
    heldPixels = 0;
    ++generation;
    justEmptied = true;
}

void Renew() {
    renewAsked = true;
}

int PageCount() {
    return static_cast<int>(pages.size());
}

}  // namespace redoubt::Atlas
