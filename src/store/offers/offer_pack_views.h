#pragma once

#include <optional>
#include <string>

#include "base/ref.h"
#include "engine/assets/template.h"
#include "store/offers/active_offer_pack.h"

namespace redoubt {

class IAPMainOfferPackItemUIReward;
class Object;
struct IAPOfferPackItemData;

// What the pop-ups, cards and badges of the personal offers show alike.

/// The countdown of the recorded offer of that type, or "ended" once it has run out; nothing if it was never offered.
std::optional<std::string> OfferPackTimerText(OfferPackType type);

/// Fills `container` anew with the pack's extra powers, and with the picture of what a non-consumable pack does
/// besides. Says whether it holds any.
bool ShowExtraRewards(const Ref<Object>& container, const Template<IAPMainOfferPackItemUIReward>& chip,
                      const IAPOfferPackItemData& pack);

}  // namespace redoubt
