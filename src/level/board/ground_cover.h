#pragma once

#include <string>
#include <vector>

#include "engine/render/drawable.h"
#include "engine/render/picture.h"

namespace redoubt {

class Sprite;

/// Strews glades, grass and pebbles over a ground of any size, so that its tiles do not show. The same ground always
/// looks the same.
class GroundCover : public Drawable {
public:
    void Describe(Fields& fields) override;
    void OnCreated() override;
    void Draw(Painter& painter, const View& view) const override;

private:
    /// One of its pictures lies somewhere in each square of a grid.
    struct Strewing {
        std::vector<Picture> pictures;
        float spacing = 1;
        float scale = 1;

        void Describe(Fields& fields) { FIELDS(pictures, spacing, scale); }
    };

    Ref<Sprite> _ground;
    std::string _palette;
    std::vector<Strewing> _strewings;
};

}  // namespace redoubt
