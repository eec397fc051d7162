/*
 * Stands in for real advertisements with screens whose buttons produce each outcome by hand. An
 * adapter calls Init on a screen and listens to its signals; pressing an outcome button emits one
 * signal and removes the screen. The video also runs a timer, which decides what cancelling means.
 */
#include "store/ads/sample/mock_ads.h"

#include "base/format.h"
#include "base/log.h"
#include "engine/scene/time.h"
#include "platform/desktop/desktop.h"

namespace redoubt::AdSystem {

REGISTER_COMPONENT(EditorBanner);
REGISTER_COMPONENT(EditorNativeBanner);
REGISTER_COMPONENT(EditorRewardedVideo);
REGISTER_COMPONENT(EditorInterstitialVideo);

void MockAd::Bind(const std::string& placementId, Button& click, Button& error) {
    PlacmentID = placementId;
    click.Clicked.Connect(this, [this] { OnClicked.Emit(); });
    error.Clicked.Connect(this, [this] { End(OnError); });
}

// The signal is a member of the screen being removed, so it is emitted before the host is
// destroyed.
void MockAd::End(const Signal<>& outcome) {
    outcome.Emit();
    Host().Destroy();
}

void EditorBanner::Describe(Fields& fields) {
    FIELDS(btnError, btnClick);
}

void EditorNativeBanner::Describe(Fields& fields) {
    FIELDS(image, btnOnClick);
}

// This screen does not go through Bind: a click opens the page and emits no signal, and the screen
// stays.
void EditorNativeBanner::Init(const std::string& placementId, const Picture& picture, const std::string& url) {
    PlacmentID = placementId;
    image->SetPicture(picture);
    btnOnClick->Clicked.Connect(this, [url] { Desktop::OpenUrl(url); });
}

void EditorRewardedVideo::Describe(Fields& fields) {
    FIELDS(duration, btnOpenAd, btnDone, btnCancel, btnError, btnFinish, Prograss, txtTimer, finishMessage);
}

void EditorRewardedVideo::Init(const std::string& placementId) {
    Bind(placementId, *btnOpenAd, *btnError);
    btnOpenAd->Clicked.Connect(this, [] { Log::Info("AddClicked"); });
    // This button reports a finished video at once, however little of it has played.
    btnDone->Clicked.Connect(this, [this] { End(OnFinished); });
    if (btnFinish) btnFinish->Clicked.Connect(this, [this] { End(OnFinished); });
    // Cancelling counts as finished once the time is up, and as closed before that.
    btnCancel->Clicked.Connect(this, [this] { End(isComplete() ? OnFinished : OnClosed); });
    Play();
}

// Advances once a frame until the fill reaches 1: with a duration of 5, 2.5 seconds give 0.5. The
// message appears after that, but the screen stays until a button ends it.
Task EditorRewardedVideo::Play() {
    while (!isComplete()) {
        txtTimer->SetText(Format("{0:00}", curentTime));
        curentTime += Time::Delta();
        prograss = curentTime / duration;
        Prograss->SetFill(prograss);
        OnPrograss.Emit(prograss);
        co_await NextFrame();
    }
    finishMessage->SetActive(true);
}

}  // namespace redoubt::AdSystem
