#pragma once

#include "engine/assets/asset.h"
#include "engine/render/picture.h"

namespace redoubt {

/// A power-up. Its name is its key in a hangar record.
struct PowerUpSO : DataAsset {
    Picture SmallImage;

    void Describe(Fields& fields) override;
};

}  // namespace redoubt
