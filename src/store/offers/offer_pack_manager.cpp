/*
 * Connects the offer rules to the running game. Facts() takes a snapshot of the player, Shelf()
 * adds the catalogue, and offer_rules decides from the two without touching the game. A choice
 * goes from GetBestOffers through RecordOffers into the player record, and OpenPopup reads it back
 * from there, so recording has to come before opening. Pop-ups are opened through PopupQueue, and
 * packPopupWaits keeps a second one from being queued while the first waits.
 */
#include "store/offers/offer_pack_manager.h"

#include <algorithm>

#include "app/boot/device_up_time_manager.h"
#include "app/events/event_manager.h"
#include "app/game/game_manager.h"
#include "app/remote_config/game_remote_config.h"
#include "app/screens/popup_queue.h"
#include "app/screens/ui_manager.h"
#include "engine/scene/time.h"
#include "liveops/tutorials/season_tutorial.h"
#include "liveops/tutorials/tutorial_manager_v2.h"
#include "state/game_state_manager.h"
#include "state/progress/game_progress_manager.h"
#include "store/catalogue/iap_manager.h"
#include "store/offers/offer_pack_rules.h"
#include "store/offers/timed_sale_packs_manager.h"

namespace redoubt {

REGISTER_COMPONENT(OfferPackManager);

namespace {

/// One pop-up is enough, however many reasons there were to show it while it waited.
bool packPopupWaits = false;

// OfferPackShelf holds references into the catalogue, so it is put together afresh for each
// question and not kept.
OfferPackShelf Shelf() {
    return {IAPManager::MainOfferPacks(), IAPManager::CurrencyItems(IAPCurrencyItemType::Token),
            IAPManager::CurrencyItems(IAPCurrencyItemType::Cash)};
}

bool IsAnyTutorialActive() {
    using enum ScreenIds;
    return TutorialManagerV2::IsActive() || SeasonTutorial::IsActive || UIManager::IsShowingUI(HangarTutorialManager) ||
           UIManager::IsShowingUI(HangarTutorialManager2);
}

bool IsAnyPackPopupShowing() {
    using enum ScreenIds;
    return UIManager::IsShowingUI(UIPackPopUp) || UIManager::IsShowingUI(UIPackPopUp_2) ||
           UIManager::IsShowingUI(UIPackStarterPopUp_2);
}

}  // namespace

// The stored id is what the ladder rule later looks up among the token and cash packs to choose
// its next step.
void OfferPackManager::Initialize() {
    EventManager::Subscribe(EventKeys::ON_PRODUCT_PURCHASED, this,
                            [](const std::string& id) { GameStateManager::SetLastPurchasedProduct(id); });
}

Task OfferPackManager::DecideFirstTimeOfferPack() {
    constexpr float kPatienceSeconds = 3;
    const double deadline = Time::Now() + kPatienceSeconds;
    co_await Until([deadline] { return GameRemoteConfig::IsRemoteConfigInitialized || Time::Now() > deadline; });
    TimedSalePacksManager::RefreshTimes();
    // The rules choose nothing while a recorded pack still runs, so this call brings up a new
    // offer and the next one a running offer. After a new offer both calls start an OpenPopup, and
    // the checks there let one pop-up through at most.
    ShowBestOffer(OfferPackScreen::SeasonScreen);
    ShowActiveOffers();
}

void OfferPackManager::ShowBestOffer(OfferPackScreen screen) {
    const OfferPackChoice offers = GetBestOffers(screen);
    if (!offers.empty()) Show(offers);
}

void OfferPackManager::Show(const OfferPackChoice& offers) {
    // Recording comes first because OpenPopup takes its offers from the record and gives up when
    // none is active there. The pop-up task is started and not awaited.
    RecordOffers(offers);
    if (Instance) Instance->OpenPopup(true);
}

void OfferPackManager::ShowActiveOffers() {
    if (TimedSalePacksManager::IsActive() || IsAnyPackPopupShowing() || !Instance) return;
    Instance->OpenPopup(false);
}

// Works in three stages: it copies the running offers, waits half a second, then queues a callback
// that opens the screen. Conditions are tested again after each wait, because the record and the
// screens can change in between.
Task OfferPackManager::OpenPopup(bool forceShow) {
    using enum ScreenIds;
    const std::vector<ActiveOfferPack> offers = GetActiveOffers();
    if (offers.empty()) co_return;
    co_await RealSeconds(0.5f);

    const bool saleShowing = UIManager::IsShowingUI(UITimedSalePacksDialog) || UIManager::IsShowingUI(AllInOneOffers);
    // A forced pop-up, which follows a new offer, passes over a sale; a reminder of running offers
    // gives way to it. The season tutorial on the next line stops both kinds.
    if (!forceShow && (saleShowing || TimedSalePacksManager::IsActive())) co_return;
    if (SeasonTutorial::IsActive) co_return;
    // The offers may have ended or been bought meanwhile, and a second wait may have begun before the first ended:
    // the player gets one pop-up, with something in it.
    if (GetActiveOffers().empty() || IsAnyPackPopupShowing() || packPopupWaits) co_return;
    // It waits its turn behind a lesson or another popup, and may find the offers gone by then.
    packPopupWaits = true;
    PopupQueue::Enqueue(this, [offers]() -> Ref<UIScreen> {
        // Cleared before the checks, so that a callback which opens nothing still lets a later
        // pop-up queue.
        packPopupWaits = false;
        if (GetActiveOffers().empty() || IsAnyPackPopupShowing()) return nullptr;
        return UIManager::Open(PopupFor(offers));
    });
}

// Starter1 with Starter2 gives UIPackStarterPopUp_2, Converter1 with Converter2 gives
// UIPackPopUp_2, and a lone Starter gives UIPackPopUp. The starter test looks at the offers passed
// in, while the choice between the other two counts those active at the moment of the call.
ScreenIds OfferPackManager::PopupFor(const std::vector<ActiveOfferPack>& offers) {
    using enum ScreenIds;
    const bool hasSecondStarter =
        std::ranges::any_of(offers, [](const ActiveOfferPack& offer) { return offer.Type == OfferPackType::Starter2; });
    if (offers.size() == 2 && hasSecondStarter) return UIPackStarterPopUp_2;
    return GetActiveOffers().size() == 2 ? UIPackPopUp_2 : UIPackPopUp;
}

// Copies the record's lists, so the rules work on a snapshot that later changes to the game state
// do not reach. The state must be loaded, as its pointer is followed unchecked. A player without
// seasons counts as having passed 0 levels, since front() must not be called on an empty list.
OfferPackFacts OfferPackManager::Facts() {
    const GameState& state = *GameStateManager::State;
    return {
        .Active = state.ActiveOfferPacks,
        .Purchased = state.PurchasedOfferPacks,
        .LastPurchasedProductId = state.LastPurchasedProductId,
        .PurchaseCount = state.PurchaseCount,
        .FirstSeasonPassedLevels = state.Seasons.empty() ? 0 : state.Seasons.front().PassedCount(),
        .SeasonCount = static_cast<int>(state.Seasons.size()),
        .LastLevelNumber = GameProgressManager::GetLastLevelNumber(),
        .Money = GameManager::GetMoney(false),
        .Tokens = GameManager::GetToken(),
        .Hangar = HangarSystem::HangarItemsState(),
        .Now = DeviceUpTimeManager::Now().Ticks(),
        .Absence = DeviceUpTimeManager::Absence(),
        .TutorialActive = IsAnyTutorialActive(),
        .DoubleStarter = GameRemoteConfig::IsDoubleStarterEnable() || state.isDubleStarterPack,
        .OffersOn = GameRemoteConfig::IsMainOfferPacksOn(),
    };
}

OfferPackChoice OfferPackManager::GetBestOffers(OfferPackScreen screen) {
    OfferPackDecision decision = offer_rules::GetBestOffers(Facts(), Shelf(), screen);
    // The marker has to be stored even when no offer was chosen; otherwise the starter rule would
    // be met again on the next call.
    if (decision.MarkStarterShown) {
        GameStateManager::State->ActiveOfferPacks.push_back({OfferPackType::Starter, 0, 0});
        GameStateManager::Save();
    }
    // A member of a local object is not moved on return by itself; without std::move the list
    // would be copied.
    return std::move(decision.Offers);
}

void OfferPackManager::RecordOffers(const OfferPackChoice& offers) {
    // Both resets belong after the choice: the rules read the old offers and the last purchase to
    // find the next step. Types that the catalogue lacks are dropped, so fewer packs may be
    // recorded than were chosen.
    GameStateManager::ResetActiveOfferPacks();
    GameStateManager::ResetLastPurchasedProduct();
    for (const auto& [type, hours] : offers) {
        if (IAPManager::MainOfferPacks().GetDataFromType(type)) GameStateManager::AddToActiveOfferPacks(type, hours);
    }
}

bool OfferPackManager::IsActive(OfferPackType type) {
    return offer_rules::IsActive(Facts(), Shelf(), type);
}

bool OfferPackManager::IsActive() {
    return offer_rules::IsAnyActive(Facts(), Shelf());
}

std::vector<ActiveOfferPack> OfferPackManager::GetActiveOffers() {
    // One snapshot serves the whole loop, so that all packs are judged at the same moment.
    const OfferPackFacts facts = Facts();
    std::vector<ActiveOfferPack> running;
    for (const ActiveOfferPack& pack : facts.Active) {
        if (offer_rules::IsActive(facts, Shelf(), pack.Type)) running.push_back(pack);
    }
    return running;
}

bool OfferPackManager::IsStarterPackShowed() {
    // Counts the bare marker of zero hours as well as a starter that was really offered.
    return offer_rules::IsStarterPackShowed(GameStateManager::State->ActiveOfferPacks);
}

std::pair<int, int> OfferPackManager::GetTotalCurrenciesAmountRequired(bool unlock, bool allSeason) {
    return offer_rules::GetTotalCurrenciesAmountRequired(Facts(), unlock, allSeason);
}

bool OfferPackManager::CanShowFinalPack() {
    // Strictly above 54: level 55 is the first that qualifies, by the same constant that the rules
    // use.
    return GameProgressManager::GetLastLevelNumber() > offer_rules::kFinalPacksAfterLevel;
}

}  // namespace redoubt
