/*
 * Credits the tokens through `GameManager`, then shows a toast whose text a callback builds from
 * the localized string and the amount.
 */
#include "online/referrals/token_gift.h"

#include "app/game/game_manager.h"
#include "app/localization/text_localizer.h"
#include "app/toasts/toast_manager.h"
#include "base/format.h"

namespace redoubt {

void GiveTokens(int amount, const std::string& itemType) {
    GameManager::EarnToken(amount, itemType);
    ToastManager::ShowToast(
        [amount] { return Format(TextLocalizer::GetStringFromMainTable("REFERRAL_TOKENS_EARNED"), amount); });
}

}  // namespace redoubt
