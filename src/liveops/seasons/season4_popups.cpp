/*
 * Brings a player who has reached the fourth season from the menu to a one-time welcome.
 * Season4Init waits until the menu stands alone, asks Season4Popups whether the welcome is due,
 * and hands the opening to the popup queue. The popup starts with its pages all active, and its
 * buttons take them away from the first to the last. Season4Poster ties the first button to the
 * poster's animation: the button does nothing until the landing event has set the popup's
 * isActive.
 */
#include "liveops/seasons/season4_popups.h"

#include "app/remote_config/game_remote_config.h"
#include "app/screens/popup_queue.h"
#include "app/screens/ui_manager.h"
#include "engine/animation/animator.h"
#include "engine/animation/tween.h"
#include "engine/ui/button.h"
#include "engine/ui/group.h"
#include "liveops/tutorials/season_tutorial.h"
#include "liveops/tutorials/tutorial_manager_v2.h"
#include "meta/campaign/seasons_config.h"
#include "meta/menu/ui_splash_screen.h"
#include "state/game_state_manager.h"

namespace redoubt {

REGISTER_COMPONENT(Season4Popups);
REGISTER_COMPONENT(Season4Poster);
REGISTER_COMPONENT(Season4Init);

namespace {

constexpr int kWelcomedSeason = 4;
constexpr float kFadeSeconds = 0.25f;

// The object is switched off only after the fade ends, because a page at zero alpha would
// otherwise stay active in front of the next one.
void FadeAway(Ref<Group> page) {
    Tween::Fade(page, 0, kFadeSeconds).InRealTime().Then(page, [page] { page->Host().SetActive(false); });
}

}  // namespace

bool Season4Popups::IsDue() {
    if (!GameRemoteConfig::GetSeason4WelcomePooster() || GameStateManager::State->isWatchedSeason4Poster) return false;
    // The season is sought by its number, while AccessAt wants its position in the list, so the
    // loop keeps both. A list without season 4 ends in false.
    const std::vector<SeasonData>& seasons = SeasonsConfig::Get().Seasons();
    for (int position = 0; position < std::ssize(seasons); ++position) {
        if (seasons[position].SeasonNumber != kWelcomedSeason) continue;
        const SeasonAccess access = seasons[position].AccessAt(position);
        return access == SeasonAccess::Earned || access == SeasonAccess::Entered;
    }
    return false;
}

void Season4Popups::Describe(Fields& fields) {
    FIELDS(pages, _nextButtons);
}

void Season4Popups::OnCreated() {
    // The template must supply three buttons in page order; `at` throws when one is missing.
    _nextButtons.at(0)->Clicked.Connect(this, &Season4Popups::exitClicked1);
    _nextButtons.at(1)->Clicked.Connect(this, &Season4Popups::exitClicked2);
    _nextButtons.at(2)->Clicked.Connect(this, &Season4Popups::exitClicked3);
}

void Season4Popups::Initialize() {
    for (const Ref<Group>& page : pages) {
        // A fade still running from an earlier showing would lower the alpha again and then switch
        // the page off, so it is cancelled before the reset.
        Tween::CancelAll(page);
        page->SetAlpha(1);
        page->Host().SetActive(true);
    }
    GameStateManager::isWatchedSeason4Poster();
    index = 0;
}

void Season4Popups::exitClicked1() {
    // A press before the poster lands is ignored, and clearing the flag makes a second press
    // during the fade do nothing.
    if (!isActive) return;
    isActive = false;
    index = 1;
    FadeAway(pages.at(0));
}

void Season4Popups::exitClicked2() {
    index = 2;
    FadeAway(pages.at(1));
}

void Season4Popups::exitClicked3() {
    Close();
}

void Season4Poster::Describe(Fields& fields) {
    FIELDS(boops, popup);
}

void Season4Poster::OnCreated() {
    if (!popup) popup = Host().GetInParents<Season4Popups>();
    if (const auto animator = Get<Animator>()) animator->OnEvent("playSound").Connect(this, &Season4Poster::playSound);
}

void Season4Poster::playSound() {
    popup->isActive = true;
    // Switching it off first makes the next line a fresh activation, even if it was already on.
    boops->SetActive(false);
    boops->SetActive(true);
}

void Season4Init::OnActivated() {
    WhileActive(OpenWhenDue());
}

Task Season4Init::OpenWhenDue() {
    // The poster should land where the player sees it, not under the splash.
    co_await Until([] { return UISplashScreen::IsEnded && UIManager::IsShowingUI(ScreenIds::UIMainMenu); });
    co_await RealSeconds(0.5f);
    // A dialog that came first, such as a sale's announcement, is closed before the welcome; during a lesson it waits
    // for a later visit to the menu.
    co_await Until([] { return UIManager::countUIOpen() == 1; });
    if (TutorialManagerV2::IsActive() || SeasonTutorial::IsActive) co_return;
    if (!Season4Popups::IsDue()) co_return;
    PopupQueue::Enqueue(
        this,
        []() -> Ref<UIScreen> {
            // The entry may have waited in the queue behind other dialogs, so the question is
            // asked again just before opening.
            if (!Season4Popups::IsDue()) return nullptr;
            return UIManager::Open(ScreenIds::UISeason4WelcomePopup, ScreenLocationTypes::PopUp);
        },
        [this] { return IsRunning() && UIManager::countUIOpen() == 1; });
}

}  // namespace redoubt
