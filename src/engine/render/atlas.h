#pragma once

#include <array>
#include <bit>
#include <cmath>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>

#include "engine/render/atlas_region.h"
#include "engine/render/painter.h"
#include "engine/render/texture.h"

namespace redoubt {

/// What a `Picture` is a handle to.
struct PictureSource : std::enable_shared_from_this<PictureSource> {
    static constexpr int kLooks = 3;
    static constexpr int kMostReductions = 3;

    std::string name;
    Rect bounds;
    Borders slices;
    Vec2 pixelSize{};
    /// Edge pixels reach to the very edge instead of fading out, so that neighbours meet without a seam.
    bool hardEdges = true;
    std::function<Bitmap()> read;
    /// The same pixels, `rows` rows at a time from the top (the last band may hold fewer), for a picture that is read
    /// straight into a texture of its own and never held whole; or empty.
    std::function<void(int rows, const std::function<void(Bitmap band)>& take)> readBands;
    /// Every pixel covers what lies behind, as known before the pixels are read; only for one with `readBands`.
    bool opaque = false;
    /// It is halved while it would keep more texels than this to a pixel each way. Filtering blends two texels each
    /// way; squeeze in many more and outlines begin to sparkle. A glyph keeps that many, as it is drawn from a finer
    /// picture on purpose, to stay sharp between pixels; art keeps fewer.
    float mostTexelsPerPixel = 2.5f;
    /// A picture that was drawn on the graphics card has a texture of its own, and one look and size only.
    std::unique_ptr<Texture> canvas;
    std::array<std::array<AtlasRegion, kMostReductions + 1>, kLooks> regions;
    /// The last frame of a `Painter`'s that holds on to it, so that it holds each picture once.
    std::uint64_t heldFor = 0;
    /// What a plain sprite of the whole picture covers around its object, as a sprite works it out from `bounds`, and
    /// the bounds that it was worked out from: thousands of sprites are painted in a frame, from a few pictures.
    Rect spriteArea{};
    Rect spriteAreaFrom{{NAN, NAN}, {NAN, NAN}};

    /// Too large to share a page: a backdrop. Its art has one and a half texels to a pixel of the smallest screen,
    /// so that a larger one shows it sharp, and is reduced a third at a time to fit a smaller one. Halved, it would
    /// look blurred there; kept whole, two of them, as one fades in over the other, would take 30 MB, which without a
    /// graphics card lie in main memory.
    bool IsBackdrop() const;
    /// What a copy reduced that many times keeps of each side.
    float Kept(int reductions) const;
    /// For each reduction but the last, the pixels each way that the copy so reduced fills with as many texels to a
    /// pixel as it may keep: a quad drawn smaller than that both ways shows a copy reduced once more. Asked for with
    /// every quad, so worked out again only when the picture's size or its texels to a pixel have changed.
    const std::array<Vec2, kMostReductions>& MostPixelsKept() const {
        // Compared bit by bit, which is quicker than as floats; a size that differs only in the sign of a zero gives
        // the same.
        if (std::bit_cast<std::uint64_t>(_mostPixelsFor) != std::bit_cast<std::uint64_t>(pixelSize) ||
            std::bit_cast<std::uint32_t>(_mostPixelsAt) != std::bit_cast<std::uint32_t>(mostTexelsPerPixel)) {
            WorkOutMostPixelsKept();
        }
        return _mostPixelsKept;
    }

private:
    void WorkOutMostPixelsKept() const;

    mutable std::array<Vec2, kMostReductions> _mostPixelsKept{};
    mutable Vec2 _mostPixelsFor{-1};
    mutable float _mostPixelsAt = 0;
};

/// Packs pictures onto a few big textures as they are first painted. So memory holds only what has been seen, and
/// whatever is seen together is batched together, whichever sheets it came from. Greyscale, solid and scaled-down
/// forms of a picture are made here too, and packed like any other.
namespace Atlas {

/// Where the picture lies, packing it first if need be, and notes that its page is painted in this frame.
const AtlasRegion& RegionOf(PictureSource& picture, Look look, int reductions);

/// Where the picture lies if it is already packed on a shared page, or null. Such a region stays as it is until the
/// atlas is filled afresh, as its generation tells, and a shared page need not be told that it is painted: only a
/// backdrop's page goes for not being painted.
const AtlasRegion* PackedRegion(const PictureSource& picture, Look look, int reductions);

/// Which filling of the atlas this is: a region of another is void.
int Generation();

/// Called before each frame is painted. Empties the atlas if it has outgrown its budget, or if another scene has been
/// loaded since the last call, so that memory holds the pictures of one scene only, and lets go of a backdrop that
/// has not been painted for some seconds, the last scene's among them. A backdrop that the frame before did not
/// paint also goes as soon as the atlas takes more memory. Regions handed out earlier may be void afterwards.
void Trim();

/// Lets go of every picture before the next frame, backdrops too, so that it packs them anew: what it shows must be
/// what the frame before showed.
void Renew();

/// Asks for `call` each time the atlas is filled afresh, before any picture is packed again: the places handed out
/// before are void from then on, though each picture's still tells where it lay. One call is kept, the last asked for.
void WhenFilledAfresh(void (*call)());

/// A picture of the frame being painted did not fit beside the others within the atlas's budget, and went to a page
/// of its own. Painted again, the frame has its pictures packed afresh onto one page.
bool Overflowed();

int PageCount();
/// The texels of every page, as they are or will be on the graphics card.
long HeldPixels();

}  // namespace Atlas
}  // namespace redoubt
