/*
 * Holds the current timed sale in one file-level value that the queries read, and queues its
 * pop-up. Both the arrival of remote configuration and the end of the splash screen lead to
 * `Refresh`, which replaces that value, resets the saved pop-up count for a new window and
 * announces a running sale.
 */
#include "store/offers/timed_sale_packs_manager.h"

#include "app/events/event_manager.h"
#include "app/remote_config/game_remote_config.h"
#include "app/scenes/scene_names.h"
#include "app/screens/popup_queue.h"
#include "app/screens/ui_manager.h"
#include "engine/scene/scene.h"
#include "liveops/skins/timed_sale_pack_skin_type.h"
#include "meta/menu/ui_splash_screen.h"
#include "platform/desktop/device.h"
#include "state/game_state_manager.h"
#include "store/catalogue/discounts.h"

namespace redoubt {

REGISTER_COMPONENT(TimedSalePacksManager);

namespace {

// Start and end coincide, so no moment lies between them and the sale is inactive until the first
// read.
PackSale sale{{DateTime::FromUnixSeconds(0), DateTime::FromUnixSeconds(0), TimedSalePackSkinType::NoSkin}, {}};
bool popupShowed = false;

}  // namespace

bool TimedSalePacksManager::IsActive() {
    return sale.IsRunningAt(Device::UtcNow());
}

std::string TimedSalePacksManager::TimeLeft() {
    return TimeLeftText(TimeSpanLeft());
}

TimeSpan TimedSalePacksManager::TimeSpanLeft() {
    return sale.LeftAt(Device::UtcNow());
}

TimedSalePackSkinType TimedSalePacksManager::Skin() {
    return sale.skin;
}

const std::vector<std::string>& TimedSalePacksManager::Products() {
    return sale.products;
}

int64_t TimedSalePacksManager::Id() {
    return sale.start.Ticks();
}

void TimedSalePacksManager::RefreshTimes() {
    sale = GameRemoteConfig::GetTimedSalePacksDate();
}

void TimedSalePacksManager::Refresh() {
    // Configuration arriving during the splash screen is not read here; the subscription to the
    // splash's end calls again.
    if (!UISplashScreen::IsEnded) return;
    RefreshTimes();
    GameState& state = *GameStateManager::State;
    // The id is the start alone: moving only the end of a window keeps the saved count.
    if (Id() != state.TimedSalePacksId) {
        state.TimedSalePacksId = Id();
        state.TimedSalePacksPopupCount = 0;
        GameStateManager::Save();
    }
    if (!IsActive() || popupShowed) return;
    // Set only for a running sale, so one that is found open at a later refresh is still
    // announced, and set before queueing, so another refresh cannot queue it twice.
    popupShowed = true;
    Announce();
}

/// The announcement waits for the menu.
void TimedSalePacksManager::Announce() {
    PopupQueue::Enqueue(
        Owner::Process(),
        [] {
            // Fired as the dialog opens, not when it is queued.
            EventManager::Fire(EventKeys::ON_SHOW_TIMED_SALE_OFFER_PACK);
            return UIManager::OpenPanel(ScreenIds::UITimedSalePacksDialog, ScreenLocationTypes::PopUp).Value();
        },
        [] { return Scene::Name() == SceneNames::MAIN_MENU; });
}

void TimedSalePacksManager::OnCreated() {
    Instance = this;
    EventManager::Subscribe(EventKeys::ON_REMOTE_CONFIG_RETRIEVED, this, [] { Refresh(); });
    EventManager::Subscribe(EventKeys::ON_SPLASH_END, this, [] { Refresh(); });
}

}  // namespace redoubt
