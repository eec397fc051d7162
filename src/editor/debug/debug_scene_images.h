#pragma once

#include <vector>

#include "engine/assets/asset.h"
#include "engine/render/picture.h"

namespace redoubt {

/// Pictures to try out, handed out in turn from the last to the first.
class DebugSceneImagesSO : public DataAsset {
public:
    /// None if the list is empty.
    Picture GetNextSprite() const;

    void Describe(Fields& fields) override;

private:
    std::vector<Picture> _sprites;
    mutable int _lastIndex = -1;
};

}  // namespace redoubt
