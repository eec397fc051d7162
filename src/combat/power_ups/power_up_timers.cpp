/*
 * Fills a badge with its picture and first time through Init, after which UpdateTimer rewrites
 * only the text.
 */
#include "combat/power_ups/power_up_timers.h"

#include "base/format.h"
#include "engine/render/picture.h"
#include "engine/text/label.h"
#include "engine/ui/image.h"

namespace redoubt {

REGISTER_COMPONENT(PowerUpTimerUI);
REGISTER_COMPONENT(PowerUpTimers);

void PowerUpTimerUI::Describe(Fields& fields) {
    FIELDS(icon, text);
}

void PowerUpTimerUI::Init(const Picture& sprite, int seconds) {
    icon->SetPicture(sprite);
    UpdateTimer(seconds);
}

void PowerUpTimerUI::UpdateTimer(int seconds) {
    // The minutes are fixed text, so 7 seconds read as 00:07 and the value has to stay below 60.
    text->SetText(Format("00:{0:00}", seconds));
}

Ref<PowerUpTimerUI> PowerUpTimers::AddTimer(const Picture& sprite, int seconds) {
    const Ref<PowerUpTimerUI> badge = timerTemplate.Create(Host());
    badge->Init(sprite, seconds);
    return badge;
}

}  // namespace redoubt
