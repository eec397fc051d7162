#pragma once

#include <string>
#include <string_view>

namespace redoubt {

struct LiveopsReward;

/// "You got", and under it the amount with its picture. `cashSprite` names the picture of cash.
std::string PrizeText(const LiveopsReward& reward, std::string_view cashSprite);

}  // namespace redoubt
