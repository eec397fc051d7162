#include "engine/render/atlas.h"

#include <algorithm>
#include <cmath>
#include <list>
#include <memory>
#include <optional>
#include <tuple>
#include <utility>

#include "engine/scene/scene.h"

namespace redoubt::Atlas {
namespace {

/// A whole battle fits on one page. Spread over two, its pictures alternate between them in a hundred draw calls.
constexpr int kPageSize = 4096;
/// A shared page's texture starts this high and grows by as much while it fills, so that a scene with few pictures
/// holds few rows.
constexpr int kPageGrowth = kPageSize / 8;
constexpr int kMargin = 1;
/// A picture with more pixels than this, a backdrop say, gets a page to itself.
constexpr int kMostSharedPixels = kPageSize * kPageSize / 32;
/// Without a graphics card every texture lies in main memory, and a page that grows is held twice for a frame, as
/// its old texture is copied to the new: a page's worth of texels, copies included, is as much as a drawing driver
/// can hold and stay within its budget.
constexpr long kLeastBudgetPixels = static_cast<long>(kPageSize) * kPageSize;
/// A backdrop that has not been painted for this many frames goes. One that the last scene showed goes as soon as a
/// frame of the next has not painted it: a menu's, when a level begins.
constexpr int kBackdropFrames = 300;
/// A backdrop's texture is filled this many rows at a time.
constexpr int kBandRows = 64;
/// A backdrop, reduced a third at a time, shows at most a tenth larger than its texels, which nobody sees.
constexpr float kMostBackdropTexelsPerPixel = 1.4f;

int RoundUp(int value, int step) {
    return (value + step - 1) / step * step;
}

/// Has a page to itself.
bool IsBackdrop(int width, int height) {
    return static_cast<long>(width) * height > kMostSharedPixels || std::max(width, height) > kPageSize;
}

/// Its pixels, reduced that many times.
Bitmap Reduced(Bitmap bitmap, const PictureSource& picture, int reductions) {
    for (int i = 0; i < reductions; ++i) bitmap = picture.IsBackdrop() ? bitmap.TwoThirds() : bitmap.Halved();
    return bitmap;
}

struct Spot {
    Texture* texture;
    int x;
    int y;
    bool ownPage = false;
};

/// A texture filled from the top down. Its skyline, the lowest edge of what is packed across its width, is kept as
/// runs of one depth, and each picture goes where it reaches least far down, leftmost of equals. Glyphs and icons of
/// every height fill it closely, where rows of one height each would leave most of it empty.
class Page {
public:
    /// A page for one picture of that size.
    Page(int width, int height) : _texture(width, height), _mostHeight(height), _growth(height) {
        _skyline.push_back({0, 0, width});
    }
    /// A page to share.
    Page() : _texture(kPageSize, 0), _mostHeight(kPageSize), _growth(kPageGrowth) {
        _skyline.push_back({0, 0, kPageSize});
    }

    /// The texture grows to `mostRows` at most.
    std::optional<Spot> Reserve(int width, int height, int mostRows = kPageSize) {
        std::optional<Spot> best;
        size_t bestRun = 0;
        for (size_t run = 0; run < _skyline.size(); ++run) {
            const int x = _skyline[run].x;
            if (x + width > _texture.Width()) break;
            int y = 0;
            for (size_t under = run; under < _skyline.size() && _skyline[under].x < x + width; ++under) {
                y = std::max(y, _skyline[under].depth);
            }
            if (y + height <= std::min(_mostHeight, mostRows) && (!best || y < best->y)) {
                best = Spot{&_texture, x, y};
                bestRun = run;
            }
        }
        if (best) Fill(bestRun, best->x, width, best->y + height);
        return best;
    }

    /// The most rows this page may grow to while the atlas fits in `budget` texels: beside the `others` of the other
    /// pages, this page and the copy of it that the graphics card makes as it grows.
    int MostRows(long budget, long others) const {
        const int width = _texture.Width(), copied = _texture.UploadedHeight();
        if (copied == 0) return _mostHeight;
        const long rows = (budget - others) / width - copied;
        return std::clamp(static_cast<int>(rows / _growth * _growth), _texture.Height(), _mostHeight);
    }

    long Pixels() const { return static_cast<long>(_texture.Width()) * _texture.Height(); }
    const Texture& Held() const { return _texture; }

    /// The picture that a backdrop's page holds, to be told when the page goes.
    struct Holder {
        std::weak_ptr<PictureSource> picture;
        Look look;
        int reductions;
        bool fromLastScene = false;
    };
    std::optional<Holder> backdrop;

private:
    struct Run {
        int x;
        int depth;
        int width;
    };

    /// Lowers the skyline to `depth` from `x`, which starts the run at `index`, for `width` texels.
    void Fill(size_t index, int x, int width, int depth) {
        _skyline.insert(_skyline.begin() + static_cast<std::ptrdiff_t>(index), Run{x, depth, width});
        const int end = x + width;
        for (size_t next = index + 1; next < _skyline.size() && _skyline[next].x < end;) {
            Run& covered = _skyline[next];
            if (covered.x + covered.width <= end) {
                _skyline.erase(_skyline.begin() + static_cast<std::ptrdiff_t>(next));
                continue;
            }
            covered.width -= end - covered.x;
            covered.x = end;
            break;
        }
        for (size_t run = 1; run < _skyline.size();) {
            if (_skyline[run - 1].depth == _skyline[run].depth) {
                _skyline[run - 1].width += _skyline[run].width;
                _skyline.erase(_skyline.begin() + static_cast<std::ptrdiff_t>(run));
            } else {
                ++run;
            }
        }
        _deepest = std::max(_deepest, depth);
        _texture.GrowTo(std::min(_mostHeight, RoundUp(_deepest, _growth)));
    }

    Texture _texture;
    int _mostHeight;
    int _growth;
    std::vector<Run> _skyline;
    int _deepest = 0;
};

// A list, so that a backdrop's page can go while the others stay where they are.
std::list<Page> pages;
int generation = 1;
void (*filledAfresh)() = nullptr;
int frame = 0;
long budgetPixels = kLeastBudgetPixels;
bool justEmptied = false;
bool sceneChanged = false;
bool renewAsked = false;
/// A picture did not fit within the budget, and went to a page of its own.
bool overflowed = false;
/// From the start, since the first scene may be loaded before anything is painted.
[[maybe_unused]] const bool watchingScenes = [] {
    Scene::OnLoaded().Connect(Owner::Process(), [] { sceneChanged = true; });
    return true;
}();

void ForgetUnseenBackdrops(int patience);

Spot Reserve(int width, int height, const Page::Holder& holder) {
    // Whenever the atlas takes more memory, a backdrop that the frame before did not show, one under another
    // screen's say, makes room. On a shared page a backdrop would leave a wide strip beside it empty.
    if (IsBackdrop(width, height)) {
        ForgetUnseenBackdrops(1);
        Page& page = pages.emplace_back(width, height);
        page.backdrop = holder;
        // Packed afresh only with the next frame, the shared pages would be held beside it for this one.
        overflowed = overflowed || HeldPixels() > budgetPixels;
        Spot spot = page.Reserve(width, height).value();
        spot.ownPage = true;
        return spot;
    }
    const long held = HeldPixels();
    for (Page& page : pages) {
        if (page.backdrop) continue;
        const long before = page.Pixels();
        const int mostRows = page.MostRows(budgetPixels, held - before);
        if (const auto spot = page.Reserve(width, height, mostRows)) {
            if (page.Pixels() > before) ForgetUnseenBackdrops(1);
            return *spot;
        }
        // Two shared pages would alternate in every frame's draw calls: the next frame packs what it shows afresh.
        overflowed = overflowed || mostRows < kPageSize;
    }
    ForgetUnseenBackdrops(1);
    return pages.emplace_back().Reserve(width, height).value();
}

long LargestSharedPage() {
    long largest = 0;
    for (const Page& page : pages) {
        if (!page.backdrop) largest = std::max(largest, page.Pixels());
    }
    return largest;
}

/// Lets go of the backdrops that have not been painted for more than `patience` frames, or that the last scene
/// showed and the last frame did not.
void ForgetUnseenBackdrops(int patience) {
    pages.remove_if([&](const Page& page) {
        if (!page.backdrop) return false;
        if (frame - page.Held().LastPainted() <= (page.backdrop->fromLastScene ? 1 : patience)) return false;
        if (const auto picture = page.backdrop->picture.lock()) {
            picture->regions[static_cast<int>(page.backdrop->look)][page.backdrop->reductions] = {};
        }
        return true;
    });
}

void ApplyLook(Bitmap& bitmap, Look look) {
    if (look == Look::Normal) return;
    for (Pixel& pixel : bitmap.pixels) {
        const auto luminance = static_cast<std::uint8_t>((77 * pixel.r + 150 * pixel.g + 29 * pixel.b) >> 8);
        pixel.r = pixel.g = pixel.b = look == Look::Solid ? pixel.a : luminance;
    }
}

/// A backdrop's pixels, reduced, in their look and with their margin, as they are read on their way to its texture.
Texture::Bands BandsOf(PictureSource& picture, Look look, int reductions) {
    return [picture = picture.shared_from_this(), look, reductions](const std::function<void(const Bitmap&)>& take) {
        // Each band but the last reduces to whole rows every time, so that the picture is reduced as it would be whole.
        int rows = kBandRows;
        for (int i = 0; i < reductions; ++i) rows = picture->IsBackdrop() ? rows / 2 * 3 : rows * 2;
        int rowsRead = 0;
        picture->readBands(rows, [&](Bitmap band) {
            const bool first = rowsRead == 0;
            rowsRead += band.height;
            band = Reduced(std::move(band), *picture, reductions);
            ApplyLook(band, look);
            take(band.Padded(kMargin, picture->hardEdges, first, rowsRead == static_cast<int>(picture->pixelSize.y)));
        });
    };
}

/// Out of line, so that looking up a picture already packed, as for nearly every run of quads, sets up no room for it.
[[gnu::noinline]] AtlasRegion Pack(PictureSource& picture, Look look, int reductions) {
    const Vec2 size = picture.pixelSize * picture.Kept(reductions);
    const Page::Holder holder{picture.weak_from_this(), look, reductions};
    int width = static_cast<int>(picture.pixelSize.x), height = static_cast<int>(picture.pixelSize.y);
    for (int i = 0; i < reductions; ++i) {
        const auto reduce = [&picture](int side) { return picture.IsBackdrop() ? (2 * side + 2) / 3 : (side + 1) / 2; };
        std::tie(width, height) = std::pair(reduce(width), reduce(height));
    }
    width += 2 * kMargin;
    height += 2 * kMargin;

    Spot spot{};
    bool opaque = false;
    if (picture.readBands && IsBackdrop(width, height)) {
        // A backdrop is read straight into its texture, so that its pixels are never held whole beside it.
        spot = Reserve(width, height, holder);
        spot.texture->Write(spot.x, spot.y, BandsOf(picture, look, reductions));
        opaque = picture.opaque && picture.hardEdges;
    } else {
        Bitmap bitmap = Reduced(picture.read(), picture, reductions);
        ApplyLook(bitmap, look);
        bitmap = bitmap.Padded(kMargin, picture.hardEdges);
        opaque = std::ranges::all_of(bitmap.pixels, [](const Pixel& pixel) { return pixel.a == 255; });
        spot = Reserve(bitmap.width, bitmap.height, holder);
        spot.texture->Write(spot.x, spot.y, std::move(bitmap));
    }
    const Vec2 topLeft(spot.x + kMargin, spot.y + kMargin);
    return {spot.texture, topLeft + Vec2(0, size.y), Vec2(size.x, -size.y), generation, opaque, spot.ownPage};
}

}  // namespace

const AtlasRegion& RegionOf(PictureSource& picture, Look look, int reductions) {
    if (Texture* canvas = picture.canvas.get()) {
        return picture.regions[0][0] = {canvas, {0, canvas->Height()}, {canvas->Width(), -canvas->Height()}};
    }
    AtlasRegion& region = picture.regions[static_cast<int>(look)][reductions];
    if (region.generation != generation) region = Pack(picture, look, reductions);
    region.texture->MarkPainted(frame);
    return region;
}

const AtlasRegion* PackedRegion(const PictureSource& picture, Look look, int reductions) {
    // A canvas's region, which belongs to no filling, is never packed so.
    const AtlasRegion& region = picture.regions[static_cast<int>(look)][reductions];
    return region.generation == generation && !region.ownPage ? &region : nullptr;
}

int Generation() {
    return generation;
}

void Trim() {
    ++frame;
    ForgetUnseenBackdrops(kBackdropFrames);
    // What a single frame needs must fit with room to spare, a copy of its page as that grows included, or every
    // frame would read all its pictures again.
    if (std::exchange(justEmptied, false)) {
        budgetPixels = std::max(kLeastBudgetPixels, HeldPixels() + LargestSharedPage() + 2L * kPageGrowth * kPageSize);
    }
    const bool newScene = std::exchange(sceneChanged, false), renew = std::exchange(renewAsked, false);
    const bool full = std::exchange(overflowed, false) || HeldPixels() > budgetPixels;
    if (!newScene && !renew && !full) return;
    ++generation;
    if (filledAfresh != nullptr) filledAfresh();
    justEmptied = true;
    // The last scene's backdrop is often painted once more in the first frame of the next. Kept, it is not read
    // again only to be forgotten a few seconds later. Nor is one that the last frame showed, when the shared pages
    // are packed afresh.
    pages.remove_if([&](const Page& page) {
        const bool keep = page.backdrop && !renew && (newScene || page.Held().LastPainted() >= frame - 1);
        const auto picture = keep ? page.backdrop->picture.lock() : nullptr;
        if (!picture) return true;
        picture->regions[static_cast<int>(page.backdrop->look)][page.backdrop->reductions].generation = generation;
        return false;
    });
    if (newScene) {
        for (Page& page : pages) page.backdrop->fromLastScene = true;
    }
}

void Renew() {
    renewAsked = true;
}

void WhenFilledAfresh(void (*call)()) {
    filledAfresh = call;
}

bool Overflowed() {
    return overflowed;
}

int PageCount() {
    return static_cast<int>(pages.size());
}

long HeldPixels() {
    long held = 0;
    for (const Page& page : pages) held += page.Pixels();
    return held;
}

}  // namespace redoubt::Atlas

namespace redoubt {

bool PictureSource::IsBackdrop() const {
    return Atlas::IsBackdrop(static_cast<int>(pixelSize.x), static_cast<int>(pixelSize.y));
}

float PictureSource::Kept(int reductions) const {
    static const auto kept = [] {
        std::array<std::array<float, kMostReductions + 1>, 2> shares{};
        for (int i = 0; i <= kMostReductions; ++i) {
            shares[0][i] = std::pow(0.5f, static_cast<float>(i));
            shares[1][i] = std::pow(2.f / 3, static_cast<float>(i));
        }
        return shares;
    }();
    return kept[IsBackdrop() ? 1 : 0].at(reductions);
}

void PictureSource::WorkOutMostPixelsKept() const {
    const Vec2 texels = pixelSize / (IsBackdrop() ? Atlas::kMostBackdropTexelsPerPixel : mostTexelsPerPixel);
    _mostPixelsKept[0] = texels;
    for (int i = 1; i < kMostReductions; ++i) _mostPixelsKept[i] = texels * Kept(i);
    _mostPixelsFor = pixelSize;
    _mostPixelsAt = mostTexelsPerPixel;
}

}  // namespace redoubt
