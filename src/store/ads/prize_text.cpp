/*
 * Builds the rich text for a prize from a localised heading, the amount and a sprite chosen by the
 * reward's type.
 */
#include "store/ads/prize_text.h"

#include "app/localization/text_localizer.h"
#include "base/format.h"
#include "liveops/events/liveops_reward.h"

namespace redoubt {

namespace {

std::string typeToSprtieString(const LiveopsReward& reward, std::string_view cashSprite) {
    switch (reward.type) {
        case LiveopsRewardType::cash: return Format("<size=120%> <sprite=\"{0}\" index=0>  ", cashSprite);
        case LiveopsRewardType::token: return "<size=120%> <sprite=\"TokenInEvent\" index=0>\n";
        case LiveopsRewardType::ExtraPowerup:
            return Format("<voffset=-0.2em><size=120%> <sprite=\"{0}\" index=0></voffset> ", reward.name);
        case LiveopsRewardType::eventCash: break;
    }
    return "";
}

}  // namespace

std::string PrizeText(const LiveopsReward& reward, std::string_view cashSprite) {
    const int amount = reward.Amount;
    // An amount of 5 gives the heading, a line break, 5 at full size and an x at half size. The
    // sprite text sets its own size, and is empty for eventCash.
    return Format("{0}\n<size=100%>{1}<size=50%>x{2}", TextLocalizer::GetStringFromMainTable("YOU_GOT"), amount,
                  typeToSprtieString(reward, cashSprite));
}

}  // namespace redoubt
