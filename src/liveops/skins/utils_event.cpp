/*
 * Maps a skin's number to the name used in its art keys, through one fixed table.
 */
#include "liveops/skins/utils_event.h"

namespace redoubt::UtilsEvent {

// The keys are plain numbers that must equal the enumeration's values, including the jumps to 400
// and 500. A new skin needs a row here, or its art is not looked up by name.
const std::map<int, std::string> EventNameById = {
    {0, "Summer"},
    {1, "Halloween"},
    {2, "BlackFriday"},
    {3, "Christmas"},
    {4, "NewYear"},
    {5, "ChineseNewYear"},
    {6, "General"},
    {7, "Birthday"},
    {8, "SaintPatrick"},
    {9, "EasterDay"},
    {10, "PeaceDay"},
    {11, "MemorialDay"},
    {12, "EarthDay"},
    {13, "Junteenth"},
    {14, "FourthOfJuly"},
    {15, "BastilleDay"},
    {16, "EmojiDay"},
    {17, "HotDogDay"},
    {18, "VeteranKorean"},
    {19, "RussianNavyDay"},
    {20, "FriendshipDay"},
    {21, "VFRDay"},
    {22, "PurpleHeartDay"},
    {23, "BallonsToHeavenDay"},
    {24, "Infinity"},
    {25, "LiberalKoreaDay"},
    {26, "NavajoCodeTalkerDay"},
    {27, "AirborneDay"},
    {28, "LaTomatinaDay"},
    {29, "TurkishVictoryDay"},
    {30, "BrazilIndependentDay"},
    {31, "GaneshChaturthi"},
    {32, "PatriotDay"},
    {33, "BackToSchool"},
    {400, "PixelArtDay"},
    {500, "SaudiArabiaDay"},
    {501, "Chuseok"},
    {502, "GermanUnityDay"},
    {503, "StrategyDay"},
    {504, "MexicoIndependenceDay"},
    {505, "TalkLikeAPirateDay"},
    {506, "CharroDay"},
};

// Skin 8 gives "SaintPatrick", from which the mascot builds "AllInOne_Character_B_SaintPatrick".
// NoSkin, 1000, has no row and gives an empty string, which callers test for.
std::string NameOfEvent(TimedSalePackSkinType skin) {
    const auto found = EventNameById.find(static_cast<int>(skin));
    return found != EventNameById.end() ? found->second : "";
}

}  // namespace redoubt::UtilsEvent
