#pragma once

#include "engine/assets/asset.h"
#include "engine/render/picture.h"

namespace redoubt {

/// One kind of extra power. The player's stock is kept under its name.
struct ExtraPowerInfoSO : DataAsset {
    Picture SmallSprite;
};

}  // namespace redoubt
