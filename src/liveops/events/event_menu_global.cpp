/*
 * Shows a card for each loaded event and switches to the screen of the one chosen. OnStart builds
 * the cards, shows the list and may open an event at once; onEventClicked makes the event current
 * for the level loader and the game manager before it fills the screen. Going back takes two steps
 * in close, and only the one that leaves for the main menu clears the current event.
 */
#include "liveops/events/event_menu_global.h"

#include "app/analytics/log_manager.h"
#include "app/events/event_manager.h"
#include "app/game/game_manager.h"
#include "app/scenes/level_scene_manager.h"
#include "app/scenes/scene_names.h"
#include "app/screens/popup_queue.h"
#include "app/screens/ui_manager.h"
#include "base/numbers.h"
#include "engine/ui/button.h"
#include "liveops/events/event_rewards.h"
#include "liveops/events/live_ops_data_manager.h"
#include "liveops/events/menu/event_item.h"
#include "liveops/events/menu/event_screen.h"
#include "meta/campaign/ui_campaign_panel.h"
#include "platform/desktop/device.h"
#include "state/game_state_manager.h"

namespace redoubt {

REGISTER_COMPONENT(EventMenuGlobal);

namespace {

/// Keeps a lone event company.
LiveOpsData ComingSoonEvent() {
    LiveOpsData event;
    event.title = "CONVEYOR_EVENT_TITLE";
    event.spriteName = "ConveyerPoster";
    event.showRewards = {{.rewardType = RewardType::hardCurrency, .intParameter = 420}};
    return event;
}

// The first level's milestones serve as the reward tiers, so the event must have at least one
// level. The event id names the board.
void JoinLeaderboard(const LiveOpsData& event) {
    std::vector<LeaderboardReward> tiers;
    for (const EventReward& tier : event.levels.front().milestone) tiers.push_back({tier.count, tier.reward});
    GameStateManager::AddToLeaderboard(LeaderboardType::CONVEYOR_LIVEOPS, std::to_string(event.eventId), tiers);
}

}  // namespace

void EventMenuGlobal::Describe(Fields& fields) {
    FIELDS(_cardTemplate, _cards, _list, _screen, _wallet, _backButton);
}

void EventMenuGlobal::OnActivated() {
    _backButton->Clicked.Connect(Activation(), [this] { close(); });
    EventManager::SubscribeWhileActive(EventKeys::ON_BACK_BUTTON_PRESSED, this, &EventMenuGlobal::close);
    EventManager::SubscribeWhileActive(EventKeys::ON_REMOTE_CONFIG_RETRIEVED, this, &EventMenuGlobal::ShowCards);
    LogManager::EnteringPage("EventMenuGlobal");
}

void EventMenuGlobal::OnStart() {
    UICampaignPanel::LastSeasonIndex = -1;
    ShowCards();
    ShowList();
    // The exchange resets OpenEventIndex, so the next visit starts at the cards unless it is set
    // again. An index of -1 is out of range and returns at once, leaving the list shown.
    onEventClicked(std::exchange(OpenEventIndex, -1));
}

void EventMenuGlobal::ShowCards() {
    // The cards are rebuilt from nothing, since ON_REMOTE_CONFIG_RETRIEVED calls this again.
    _cards->DestroyChildren();
    const auto& events = LiveOpsDataManager::data;
    for (int index = 0; index < SizeOf(events); ++index) {
        const Ref<EventItem> card = _cardTemplate.Create(_cards);
        card->Init(events[index], index);
        card->Chosen.Connect(this, &EventMenuGlobal::onEventClicked);
    }
    // Only a lone event gets the locked placeholder. Its index 1 lies outside the one-element
    // list, and its Chosen is not connected.
    if (events.size() != 1) return;
    const Ref<EventItem> placeholder = _cardTemplate.Create(_cards);
    placeholder->Init(ComingSoonEvent(), 1);
    placeholder->LockItem(true);
}

void EventMenuGlobal::ShowList() {
    _isEventOpen = false;
    _screen->SetActive(false);
    _wallet->SetActive(false);
    _list->SetActive(true);
}

void EventMenuGlobal::onEventClicked(int index) {
    if (!IsIndexOf(LiveOpsDataManager::data, index)) return;
    const LiveOpsData& event = LiveOpsDataManager::data[index];
    // Records are added first, because CurrentRecord() is dereferenced further down.
    GameStateManager::AddNewEvent();
    LevelSceneManager::SetLiveOpsData(event);
    GameManager::SetCurrentEventIndex(index);
    GameManager::SetCurrentSeason(SeasonNumbers::kEvent);
    // Played for itself, not as a station of the train race, whichever page of the menu it was reached from.
    GameManager::MainMode = MainMode::Main;
    if (event.progType == EventProgressionType::Leaderboard) JoinLeaderboard(event);

    _isEventOpen = true;
    _list->SetActive(false);
    _screen->Init(event);
    const int last = SizeOf(event.levels) - 1;
    _screen->Highlight(LiveOpsDataManager::CurrentRecord()->PassedCount() > last ? last : 0);
    _wallet->SetActive(event.hasHangar);

    const bool isOver = event.SecondsLeft(Device::UtcNow().UnixSeconds()) < 1;
    // The threshold is what one unit of cash costs; with less, ConvertEventCash would pay nothing.
    if (isOver && GameManager::GetMoney(true) >= kEventCashPerCash)
        PopupQueue::Enqueue(this, [] { return UIManager::Open(ScreenIds::UIEndEventDialogPopUp); });
}

void EventMenuGlobal::close() {
    // Ignored during a load, so that a second press does not start another.
    if (LevelSceneManager::IsLoading()) return;
    if (_isEventOpen) return ShowList();
    GameManager::SetCurrentSeason(0);
    GameManager::SetCurrentEventIndex(-1);
    GameManager::CurrentLevel = 0;
    LevelSceneManager::Load(SceneNames::MAIN_MENU);
}

}  // namespace redoubt
