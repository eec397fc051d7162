/*
 * Fades one side's banner in and out again, with the amount of gold filled into its translated
 * text.
 */
#include "modes/duel/bot/last_chance_manager.h"

#include "base/format.h"
#include "engine/animation/tween.h"
#include "engine/text/label.h"
#include "engine/text/translations.h"
#include "engine/ui/group.h"

namespace redoubt {

REGISTER_COMPONENT(LastChanceManager);

void LastChanceManager::Describe(Fields& fields) {
    FIELDS(lastChance1, lastChance2, textGold1, textGold2);
}

Task LastChanceManager::Activate(bool isPlayer1, int gold) {
    constexpr float kSeconds = 1.5f;
    const Ref<Group> banner = isPlayer1 ? lastChance1 : lastChance2;
    (isPlayer1 ? textGold1 : textGold2)->SetText(Format(Translations::Get("DUEL_LAST_CHANCE"), gold));
    banner->SetActive(true);
    co_await Tween::Fade(banner, 1, kSeconds);
    // The delay keeps the banner fully visible for 1.5 seconds, so the whole show takes about 4.5.
    co_await Tween::Fade(banner, 0, kSeconds).Delay(kSeconds);
    banner->SetActive(false);
}

}  // namespace redoubt
