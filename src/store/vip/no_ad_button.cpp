/*
 * Makes the newest button reachable through Instance, and switches its host off if the game state
 * has NoAd set; otherwise the host is left as it is.
 */
#include "store/vip/no_ad_button.h"

#include "state/game_state_manager.h"

namespace redoubt {

REGISTER_COMPONENT(NoAdButton);

void NoAdButton::OnCreated() {
    Instance = this;
}

void NoAdButton::SetSateButton() {
    if (GameStateManager::State->NoAd) Host().SetActive(false);
}

}  // namespace redoubt
