#include "liveops/skins/utils_event.h"

namespace redoubt::UtilsEvent {

std::string NameOfEvent(TimedSalePackSkinType skin) {
    using enum TimedSalePackSkinType;
    switch (skin) {
        case NoSkin: return "";
        case ForthOfJuly: return "FourthOfJuly";
        case VeteranKoreanDay: return "VeteranKorean";
        default: break;
    }
    const std::string name = NameOf(skin);
    return name == std::to_string(static_cast<int>(skin)) ? "" : name;
}

}  // namespace redoubt::UtilsEvent
