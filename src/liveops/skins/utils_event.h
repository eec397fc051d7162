#pragma once

#include <map>
#include <string>

#include "liveops/skins/timed_sale_pack_skin_type.h"

namespace redoubt::UtilsEvent {

/// The art name of every skin that has pictures. Two differ from the enumeration: 14 is "FourthOfJuly" and 18
/// "VeteranKorean".
extern const std::map<int, std::string> EventNameById;

/// What the names of a skin's pictures and templates are built from; empty for no skin and for unknown numbers.
std::string NameOfEvent(TimedSalePackSkinType skin);

}  // namespace redoubt::UtilsEvent
