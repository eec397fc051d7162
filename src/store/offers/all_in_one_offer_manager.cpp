/*
 * Keeps the offer's current window in one variable shared by the static accessors, which answer
 * from it without reading the configuration again. Refresh runs on creation, when remote
 * configuration arrives and when the splash ends; it replaces the window and queues the dialog the
 * first time it finds one running.
 */
#include "store/offers/all_in_one_offer_manager.h"

#include "app/events/event_manager.h"
#include "app/remote_config/game_remote_config.h"
#include "app/scenes/scene_names.h"
#include "app/screens/popup_queue.h"
#include "app/screens/ui_manager.h"
#include "engine/scene/scene.h"
#include "liveops/skins/timed_sale_pack_skin_type.h"
#include "meta/menu/ui_splash_screen.h"
#include "platform/desktop/device.h"
#include "store/catalogue/discounts.h"

namespace redoubt {

REGISTER_COMPONENT(AllInOneOfferManager);

namespace {

// Start and end are the same moment, so no time lies strictly between them and the offer is
// inactive until RefreshData fills it.
PackSale offer{{DateTime::FromUnixSeconds(0), DateTime::FromUnixSeconds(0), TimedSalePackSkinType::NoSkin}, {}};
/// Not saved: once a run.
bool offerPopupShowed = false;

}  // namespace

bool AllInOneOfferManager::IsActive() {
    return offer.IsRunningAt(Device::UtcNow());
}

TimeSpan AllInOneOfferManager::TimeSpanLeft() {
    return offer.LeftAt(Device::UtcNow());
}

std::string AllInOneOfferManager::TimeLeft() {
    return TimeLeftText(TimeSpanLeft());
}

DateTime AllInOneOfferManager::StartDateTime() {
    return offer.start;
}

DateTime AllInOneOfferManager::EndDateTime() {
    return offer.end;
}

TimedSalePackSkinType AllInOneOfferManager::Skin() {
    return offer.skin;
}

const std::vector<std::string>& AllInOneOfferManager::Products() {
    // Refers to the current window's list, whose contents RefreshData replaces.
    return offer.products;
}

int64_t AllInOneOfferManager::Id() {
    return offer.start.Ticks();
}

void AllInOneOfferManager::RefreshData() {
    offer = GameRemoteConfig::GetAllInOneOfferData();
}

void AllInOneOfferManager::Refresh() {
    // Calls made during the splash are dropped; ON_SPLASH_END brings another.
    if (!UISplashScreen::IsEnded) return;
    RefreshData();
    if (IsActive() && !offerPopupShowed) ShowOffer();
}

/// It waits for the menu.
void AllInOneOfferManager::ShowOffer() {
    // Set when the dialog is queued, not when it opens, so that another Refresh during the wait
    // for the menu does not queue a second one.
    offerPopupShowed = true;
    PopupQueue::Enqueue(
        Owner::Process(),
        [] { return UIManager::OpenPanel(ScreenIds::AllInOneOffers, ScreenLocationTypes::PopUp).Value(); },
        [] { return Scene::Name() == SceneNames::MAIN_MENU; });
}

void AllInOneOfferManager::OnCreated() {
    Instance = this;
    EventManager::Subscribe(EventKeys::ON_REMOTE_CONFIG_RETRIEVED, this, [] { Refresh(); });
    EventManager::Subscribe(EventKeys::ON_SPLASH_END, this, [] { Refresh(); });
    // Covers a component created after both events have already fired.
    Refresh();
}

}  // namespace redoubt
