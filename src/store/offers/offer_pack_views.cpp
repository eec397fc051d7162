/*
 * Supplies the parts that several views of a personal offer share: the text of its timer, read
 * from the player record, and its row of extra rewards.
 */
#include "store/offers/offer_pack_views.h"

#include <algorithm>

#include "app/boot/device_up_time_manager.h"
#include "base/format.h"
#include "engine/text/translations.h"
#include "state/game_state_manager.h"
#include "store/catalogue/products.h"
#include "store/offers/offer_widgets.h"

namespace redoubt {

std::optional<std::string> OfferPackTimerText(OfferPackType type) {
    const auto& recorded = GameStateManager::State->ActiveOfferPacks;
    const auto offer = std::ranges::find(recorded, type, &ActiveOfferPack::Type);
    if (offer == recorded.end()) return std::nullopt;
    // Only the record is consulted, not purchases. With exactly zero left the text is still a
    // countdown, "00:00:00"; the ended text follows once the rest is negative, as it is for the
    // bare starter marker.
    const TimeSpan end = TimeSpan(offer->StartDate) + TimeSpan::FromHours(offer->Duration);
    const TimeSpan left = end - DeviceUpTimeManager::Now();
    return left.Ticks() < 0 ? Translations::Get("NOTIF_TITLE_9") : OfferCountdownText(left);
}

bool ShowExtraRewards(const Ref<Object>& container, const Template<IAPMainOfferPackItemUIReward>& chip,
                      const IAPOfferPackItemData& pack) {
    // Old chips go first, so a container that is filled again does not collect rewards from the
    // pack before.
    container->DestroyChildren();
    bool any = false;
    for (const Receipt::Chip& power : PowerChips(pack.ExtraPowers)) {
        chip.Create(container)->Init(power.picture, power.text);
        any = true;
    }
    if (pack.NonConsumable && pack.iconProduct) {
        // The empty amount makes Init hide the label, leaving the picture alone.
        chip.Create(container)->Init(pack.iconProduct, "");
        any = true;
    }
    return any;
}

}  // namespace redoubt
