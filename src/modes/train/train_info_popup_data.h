#pragma once

#include "base/fields.h"
#include "engine/render/picture.h"

namespace redoubt {

struct TrainInfoPopupSlideData {
    /// A text's key.
    std::string Text;
    Picture Pic;

    void Describe(Fields& fields) { FIELDS(Text, Pic); }
};

/// The slides that explain a mode.
struct TrainInfoPopupData {
    std::vector<TrainInfoPopupSlideData> Slides;

    void Describe(Fields& fields) { FIELDS(Slides); }
};

}  // namespace redoubt
