#pragma once

#include <string>

#include "liveops/skins/timed_sale_pack_skin_type.h"

namespace redoubt::UtilsEvent {

/// What the names of a skin's pictures and templates are built from; empty for no skin and for unknown numbers.
std::string NameOfEvent(TimedSalePackSkinType skin);

}  // namespace redoubt::UtilsEvent
