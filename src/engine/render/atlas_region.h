#pragma once

#include "base/geometry.h"

namespace redoubt {

class Texture;

/// Where a picture lies on a texture, in texels from its top left. A texture may grow after this is handed out, so
/// they are divided by its size only when the frame is shown.
struct AtlasRegion {
    Texture* texture = nullptr;
    Vec2 bottomLeft{};
    Vec2 extent{};
    /// Which filling of the atlas this belongs to.
    int generation = 0;
    /// Every texel, and those of the margin that filtering reaches into, covers what lies behind.
    bool opaque = false;
    /// On a page of its own, a backdrop's, which goes once it has not been painted for a while.
    bool ownPage = false;

    Vec2 Uv(Vec2 inPicture) const { return bottomLeft + extent * inPicture; }
};

}  // namespace redoubt
