#pragma once

#include <string>

#include "liveops/skins/timed_sale_pack_skin_type.h"

namespace redoubt {

namespace UtilsEvent {

/// What the names of a skin's pictures begin with; empty for no skin.
inline std::string NameOfEvent(TimedSalePackSkinType skin) {
    return skin == TimedSalePackSkinType::NoSkin ? "" : std::string(NameOf(skin));
}

}  // namespace UtilsEvent

}  // namespace redoubt
