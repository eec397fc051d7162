/*
 * Runs the season carousel and leads from a card to that season's map. Initialize sets up the
 * cards and may reopen the last map, while activation starts a delayed turn to the season that
 * suits the player. A tap on the middle card checks access, makes the season current, records it
 * if it is new, and opens the map, after an introduction if one is due. LastSeasonIndex outlives
 * the panel and links a played level to the map shown on return.
 */
#include "meta/campaign/ui_campaign_panel.h"

#include "app/events/event_manager.h"
#include "app/game/game_manager.h"
#include "app/pools/pool_object_manager.h"
#include "app/scenes/level_scene_manager.h"
#include "app/screens/popup_queue.h"
#include "app/screens/ui_manager.h"
#include "app/toasts/toast_manager.h"
#include "engine/animation/tween.h"
#include "engine/audio/audio_manager.h"
#include "engine/render/screen.h"
#include "engine/ui/button.h"
#include "engine/ui/pager.h"
#include "liveops/tutorials/season_tutorial.h"
#include "meta/campaign/map_manager.h"
#include "meta/campaign/season_item.h"
#include "meta/campaign/story_season_intro.h"
#include "meta/hangar/notification_badge_calculator.h"
#include "meta/menu/common_ui.h"
#include "meta/menu/ui_main_menu_script.h"
#include "modes/story/story_sequence_manager.h"
#include "state/progress/game_progress_manager.h"

namespace redoubt {

REGISTER_COMPONENT(UICampaignPanel);

namespace {

constexpr float kSettleSeconds = 0.5f;
constexpr int kSecondSeason = 1;

// The count of passed levels is that of the current season, so the season asked about must be made
// current first. Displayed stops a repeat within the same run when the player leaves without
// passing a level.
bool IsIntroDue(int season) {
    return StorySequenceManager::CanShowStory() && GameProgressManager::GetCurrentSeasonLevelPassedCount() == 0 &&
           std::ranges::count(StorySeasonIntro::Displayed, season) == 0;
}

void ShowArrow(Button& arrow, bool isShown) {
    arrow.SetInteractable(isShown);
    // Turning pages quickly can start a new fade before the last has ended; without this the two
    // would pull the arrow's opacity in different directions.
    Tween::CancelAll(arrow);
    Tween::Fade(arrow, isShown ? 1 : 0, 0.2f);
}

}  // namespace

bool UICampaignPanel::HasMapToReopen() {
    return LastSeasonIndex >= 0 && GameManager::MainMode == MainMode::Main;
}

void UICampaignPanel::Describe(Fields& fields) {
    FIELDS(_mapManager, _seasonsParent, _mapsPlaceObj, _shopButtons, _horizontalScrollSnap, _nextButton, _preButton,
           _levelButtonsContainer);
}

void UICampaignPanel::OnCreated() {
    Pager& carousel = *_horizontalScrollSnap;
    carousel.PageChanged.Connect(this, &UICampaignPanel::OnSelectionPageChangedEvent);
    // Both arrows go while the carousel moves, and come back only where there is a neighbour. With
    // four cards, page 0 has just the next arrow and page 3 just the previous one.
    carousel.ChangeStarted.Connect(this, [this] { ShowArrows(false, false); });
    carousel.ChangeEnded.Connect(this, [this](int page) { ShowArrows(page > 0, page + 1 < std::ssize(_seasonItems)); });
    // The index is read at the click and follows the carousel through PageChanged.
    _nextButton->Clicked.Connect(this, [this] { _horizontalScrollSnap->GoToPage(_uiSeasonIndex + 1); });
    _preButton->Clicked.Connect(this, [this] { _horizontalScrollSnap->GoToPage(_uiSeasonIndex - 1); });
    for (const auto& button : _shopButtons) button->Clicked.Connect(this, [] { UIManager::OpenStoreScreen(); });
}

void UICampaignPanel::OnActivated() {
    _levelButtonsContainer->SetLocalScale(Screen::Aspect() <= 1.23f ? 0.85f : 1);
    EventManager::SubscribeWhileActive(EventKeys::ON_ADD_SEASON, this, &UICampaignPanel::GamemodeChanged);
    // Not awaited: activation ends at once, and the turn follows after the pause inside the task.
    GoToCurrentSeason();
}

void UICampaignPanel::Initialize() {
    _mapsPlaceObj->SetActive(false);
    // The cards must exist before the jump below, since they are the carousel's pages.
    SetUpCards();
    if (HasMapToReopen()) {
        const int season = LastSeasonIndex;
        // The jump has to come before the simulated tap, because a tap on a card that is not the
        // current page only turns the carousel and would leave the map closed.
        _horizontalScrollSnap->JumpToPage(season);
        OnSeasonItemClicked(season);
    } else if (CommonUI::Instance->SelectedCommonUIPage() == CommonUIPages::Maps) {
        // The maps page may still be selected from before though no map is to be reopened, so the
        // menu goes back to the campaign page.
        CommonUI::Instance->ShowUI(CommonUIPages::Campaign);
    }
}

void UICampaignPanel::SetUpCards() {
    for (int index = 0; index < LevelSceneManager::SeasonCount(); ++index) {
        // Cards are created on the first pass and reused on later ones, so calling this again only
        // refreshes them.
        if (index == std::ssize(_seasonItems))
            _seasonItems.push_back(PoolObjectManager::GetObject<SeasonItem>(SeasonItem::POOL_ID, _seasonsParent));
        const SeasonData& season = LevelSceneManager::GetSeasonData(index);
        _seasonItems[index]->Setup(index, season, [this](int tapped) { OnSeasonItemClicked(tapped); });
        // Only a season that is earned but not yet entered starts the lesson, so refreshing the
        // cards after the player has gone in does not start it again. WhileActive ties the task to
        // this panel.
        if (index == kSecondSeason && season.AccessAt(index) == SeasonAccess::Earned)
            WhileActive(ActiveSeasonTutorial(_seasonItems[index]));
    }
}

void UICampaignPanel::GamemodeChanged() {
    // Forgets the last level's season, so that the turn below goes by saved progress instead.
    LastSeasonIndex = -1;
    GoToCurrentSeason();
}

Task UICampaignPanel::GoToCurrentSeason() {
    // The conditions are tested after the pause, not before it, since the player can open a map or
    // start a level in that time.
    co_await RealSeconds(kSettleSeconds);
    // Turning the carousel changes the current season, which an open map, a level or the scene that is loading (a
    // mode chosen in the meantime) must keep.
    if (SeasonTutorial::IsActive || IsMapPanelOpen() || !IsRunning() || LevelSceneManager::IsLoading()) co_return;
    // The progress index counts the entered seasons, so the newest of them is one below: with
    // three entered, the carousel goes to page 2.
    _horizontalScrollSnap->GoToPage(LastSeasonIndex >= 0 ? LastSeasonIndex
                                                         : GameProgressManager::CurrentSeasonIndex() - 1);
}

void UICampaignPanel::OnSeasonItemClicked(int index) {
    // A tap on a side card only brings it to the middle; it takes another tap there to go in.
    if (index != _horizontalScrollSnap->CurrentPage()) return _horizontalScrollSnap->GoToPage(index);
    const SeasonData& season = LevelSceneManager::GetSeasonData(index);
    switch (season.AccessAt(index)) {
        case SeasonAccess::ComingSoon: return ToastManager::ShowLocalizedToast("COMING_SOON");
        // The season is captured by copy, because the toast may ask for its text after this method
        // has returned.
        case SeasonAccess::Locked: return ToastManager::ShowToast([season] { return season.UnlockMessage(); });
        case SeasonAccess::Earned:
        case SeasonAccess::Entered: return LoadClickedLevel(index);
    }
}

void UICampaignPanel::LoadClickedLevel(int index) {
    // Comes before everything else here, because IsIntroDue and MapManager::Open both read the
    // current season.
    GameManager::SetCurrentSeason(index);
    // Equality means that the season is earned but not entered. It is saved first and the cards
    // are set up again, so that this one shows its star.
    if (index == GameProgressManager::CurrentSeasonIndex()) {
        GameProgressManager::AddNewSeasonAndSave();
        SetUpCards();
    }
    // Needed even when the carousel has not moved: it brings the arrows' index and the listeners
    // in line with the season just entered.
    OnSelectionPageChangedEvent(index);

    if (IsIntroDue(index)) {
        StorySeasonIntro::Create()->Init(
            index, [this] { OpenMap(); }, false);
    } else {
        OpenMap();
    }
    if (NotificationBadgeCalculator::Instance) NotificationBadgeCalculator::Instance->Refresh();
}

void UICampaignPanel::OpenMap() {
    // IsMapPanelOpen looks at this object, so from here on a pending GoToCurrentSeason leaves the
    // carousel alone.
    _mapsPlaceObj->SetActive(true);
    _mapManager->Open();
    CommonUI::Instance->ShowUI(CommonUIPages::Maps);
}

bool UICampaignPanel::IsMapPanelOpen() const {
    return _mapsPlaceObj->IsActiveInScene();
}

void UICampaignPanel::CloseMap() {
    AudioManager::Play("close");
    _mapsPlaceObj->SetActive(false);
}

void UICampaignPanel::OnSelectionPageChangedEvent(int index) {
    _uiSeasonIndex = index;
    onSelectSeasonCard(index);
    EventManager::Fire(EventKeys::ON_MONEY_CHANGED);
}

void UICampaignPanel::onSelectSeasonCard(int index) {
    const Ref<UIMainMenuScript> menu = UIMainMenuScript::Instance;
    // The carousel may settle after the player has left the menu: the mode that was chosen stays.
    if (index < GameProgressManager::CurrentSeasonIndex() && menu && !LevelSceneManager::IsLoading() &&
        LevelSceneManager::IsInMainMenu() && menu->CurrentScreenId == MainMenuScreenIds::Campaign)
        GameManager::SetCurrentSeason(index);
}

void UICampaignPanel::ShowInform(const std::string& key) {
    AudioManager::Play("DM-CGS-24 Up");
    ToastManager::ShowLocalizedToast(key);
}

void UICampaignPanel::ShowArrows(bool previous, bool next) {
    ShowArrow(*_preButton, previous);
    ShowArrow(*_nextButton, next);
}

Task UICampaignPanel::ActiveSeasonTutorial(Ref<SeasonItem> card) {
    tutorialCampainActive = true;
    co_await Seconds(kSettleSeconds);
    // A popup or a story that came first would lie over the card: the lesson points at it once they have gone.
    co_await Until(PopupQueue::IsClearForLesson);
    // The wait has no fixed length, and a level may have begun to load in the meantime; the lesson
    // is then dropped.
    if (LevelSceneManager::IsLoading()) co_return;
    // Remembered so that a later GoToCurrentSeason also goes to this card rather than to the
    // newest entered season.
    LastSeasonIndex = kSecondSeason;
    // Set directly, because turning the carousel makes only entered seasons current, and this one
    // is merely earned.
    GameManager::SetCurrentSeason(kSecondSeason);
    _horizontalScrollSnap->GoToPage(kSecondSeason);
    UIManager::Open<SeasonTutorial>(ScreenIds::SeasonTutorial, ScreenLocationTypes::Tutorial)->Setup(card);
    // A map left open would hide the card that the lesson points at, so both the map and its menu
    // page are closed.
    CloseMap();
    CommonUI::Instance->CloseUI(CommonUIPages::Maps);
}

}  // namespace redoubt
