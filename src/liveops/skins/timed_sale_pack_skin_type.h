#pragma once

#include "base/named_enum.h"

namespace redoubt {

/// The seasonal dress of an offer or a live event. Remote configuration sends the numbers, also ones that have no name.
NAMED_ENUM(TimedSalePackSkinType, Summer, Halloween, BlackFriday, Christmas, NewYear, ChineseNewYear, General, Birthday,
           SaintPatrick, EasterDay, PeaceDay, MemorialDay, EarthDay, Junteenth, ForthOfJuly, BastilleDay, EmojiDay,
           HotDogDay, VeteranKoreanDay, RussianNavyDay, FriendshipDay, VFRDay, PurpleHeartDay, BallonsToHeavenDay,
           Infinity, LiberalKoreaDay, NavajoCodeTalkerDay, AirborneDay, LaTomatinaDay, TurkishVictoryDay,
           BrazilIndependentDay, GaneshChaturthi, PatriotDay, BackToSchool, PixelArtDay = 400, SaudiArabiaDay = 500,
           Chuseok, GermanUnityDay, StrategyDay, MexicoIndependenceDay, TalkLikeAPirateDay, CharroDay, NoSkin = 1000);

}  // namespace redoubt
