#pragma once

#include <string_view>

#include "engine/render/picture.h"

namespace redoubt {

/// The picture that `<sprite="NAME">` shows: the one that data/config/inline_sprites.yaml gives for the name, or else
/// the picture of that name, such as "icons/star". Empty if there is neither.
Picture InlineSprite(std::string_view name);

}  // namespace redoubt
