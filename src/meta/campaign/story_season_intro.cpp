/*
 * Plays a season's introduction: it shows the card, fills in its picture and texts, runs the
 * caller's callback at the click, and leaves with an animation. Init starts it, Skip triggers the
 * exit, and the animator's end event leads to the destruction of the card. Displayed and IsShowing
 * are static, so other code can ask about introductions without holding a card.
 */
#include "meta/campaign/story_season_intro.h"

#include "app/remote_config/game_remote_config.h"
#include "app/resources/common_resource_manager.h"
#include "app/scenes/level_scene_manager.h"
#include "app/screens/ui_manager.h"
#include "base/format.h"
#include "engine/animation/animator.h"
#include "engine/text/label.h"
#include "engine/ui/button.h"
#include "engine/ui/group.h"
#include "engine/ui/image.h"
#include "meta/campaign/seasons_config.h"
#include "meta/menu/ui_splash_screen.h"
#include "modes/story/story_sequence_manager.h"

namespace redoubt {

REGISTER_COMPONENT(StorySeasonIntro);

namespace {
constexpr float kFirstLaunchLingerSeconds = 3;
}

Ref<StorySeasonIntro> StorySeasonIntro::Create() {
    return CommonResourceManager::GetTemplate<StorySeasonIntro>("story_season_intro_template")
        .Create(UIManager::GetScreenParent(ScreenLocationTypes::PopUp));
}

int StorySeasonIntro::StoryNumber(int season, bool isAlternativeOrder) {
    return season > 1 && isAlternativeOrder ? season : season + 1;
}

void StorySeasonIntro::Describe(Fields& fields) {
    FIELDS(_title, _desc, _illustration, _btn, _backgroundImage, _dimImage, _content);
}

void StorySeasonIntro::OnCreated() {
    // The card is destroyed only in this handler, so the exit animation has to raise the event.
    Get<Animator>()->OnEvent("OnAnimEnd").Connect(this, [this] { OnAnimEnd(); });
}

Task StorySeasonIntro::Init(int season, std::function<void()> callback, bool isFirstLaunch) {
    // Kept for OnAnimEnd, which runs long after Init and treats the first launch differently.
    _isFirstLaunch = isFirstLaunch;
    (isFirstLaunch ? _backgroundImage : _dimImage)->SetActive(true);
    // The backdrop is already on at this point, so the menu stays covered during the wait; the
    // content follows once the splash has ended.
    if (isFirstLaunch) co_await Until([] { return UISplashScreen::IsEnded; });

    _content->SetActive(true);
    // Recorded before the click, so a season counts as introduced as soon as its card is shown.
    Displayed.push_back(season);
    const int number = StoryNumber(season, GameRemoteConfig::GetIsChangeableSeaseon());
    _illustration->SetPicture(LevelSceneManager::GetSeasonData(season).UnlockSprite);
    StorySequenceManager::Write(_title, Format("SEASON{0:00}_TITLE", number));
    StorySequenceManager::Write(_desc, Format("SEASON{0:00}_DESCRIPTION", number));
    _btn->Clicked.Connect(this, std::move(callback));
    _btn->Clicked.Connect(this, &StorySeasonIntro::Skip);
}

void StorySeasonIntro::Skip() {
    // The button also runs the caller's callback, so a second click during the exit would run it
    // again.
    _btn->SetInteractable(false);
    Get<Animator>()->Trigger("Exit");
}

Task StorySeasonIntro::OnAnimEnd() {
    // Released before the wait, so the card does not block input during the three seconds that it
    // lingers at the first launch. Otherwise it is destroyed at once.
    Get<Group>()->SetBlocking(false);
    if (_isFirstLaunch) co_await RealSeconds(kFirstLaunchLingerSeconds);
    Host().Destroy();
}

}  // namespace redoubt
