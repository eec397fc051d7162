#include "meta/menu/ui_splash_screen.h"

#include "app/events/event_manager.h"
#include "app/scenes/scene_names.h"
#include "engine/audio/audio_mixer.h"
#include "engine/scene/scene.h"
#include "engine/ui/group.h"

namespace redoubt {

REGISTER_COMPONENT(UISplashScreen);

void UISplashScreen::Describe(Fields& fields) {
    FIELDS(_txt);
}

void UISplashScreen::Initialize() {
    _soundFade.Cancel();
    _soundFade = FadeSoundOut();
}

// It covers the loading of the menu, which sets the volume back once it is there. A menu that is ready before the
// splash has faded in keeps that volume, or it would be silent until the first level.
Task UISplashScreen::FadeSoundOut() {
    float alpha = 0;
    while (alpha < 1) {
        co_await NextFrame();  // First, because the opening clip has yet to begin.
        if (Scene::Name() != SceneNames::FIRST_SCENE) co_return;
        alpha = Get<Group>()->GetAlpha();
        AudioMixer::Shared().SetDecibels(AudioMixer::kMaster, AudioMixer::ToDecibels(1 - alpha));
    }
}

void UISplashScreen::OnCloseStarted() {
    _soundFade.Cancel();
    // Whatever the fade had reached, the game is heard from here on.
    AudioMixer::Shared().SetDecibels(AudioMixer::kMaster, 0);
}

void UISplashScreen::OnCloseFinished() {
    IsEnded = true;
    EventManager::Fire(EventKeys::ON_SPLASH_END);
}

}  // namespace redoubt
