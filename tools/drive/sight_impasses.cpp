#include "tools/drive/sight_impasses.h"

#include <algorithm>

#include <fmt/core.h>

#include "app/screens/popup_queue.h"
#include "app/screens/ui_manager.h"
#include "engine/scene/time.h"
#include "liveops/tutorials/tutorial_manager_v2.h"
#include "meta/campaign/story_season_intro.h"
#include "modes/story/story_sequence_manager.h"
#include "platform/ads/sandbox_ad.h"
#include "tools/drive/sight.h"

namespace redoubt::drive {
namespace {

/// Ten seconds: longer than any screen takes to bring in its buttons or to end by itself.
constexpr int64_t kDeadEndFrames = 600;

/// A change of scene covers everything for a moment, lessons too; one that never ends is a dead end of its own.
bool IsSceneChange(const UIScreen& screen) {
    return screen.ScreenId() == ScreenIds::UILoadingScreen || screen.ScreenId() == ScreenIds::SimpleCover;
}

int LayerOf(const UIScreen& screen) {
    const Ref<Object> layer = screen.Host().Parent();
    return layer ? layer->SiblingIndex() : -1;
}

std::string NameOf(const UIScreen& screen) {
    return redoubt::NameOf(screen.ScreenId());
}

void CoveredLessons(std::vector<std::string>& flaws) {
    // A screen closed without the manager stays in its stack, unseen.
    std::vector<Ref<UIScreen>> open = UIManager::OpenScreens();
    std::erase_if(open, [](const Ref<UIScreen>& screen) { return !screen || !screen->Host().IsActiveInScene(); });
    const int lessons = UIManager::GetScreenParent(ScreenLocationTypes::Tutorial)->SiblingIndex();
    const int toasts = UIManager::GetScreenParent(ScreenLocationTypes::Toast)->SiblingIndex();
    const auto lesson = std::ranges::find(open, lessons, [](const Ref<UIScreen>& screen) { return LayerOf(*screen); });
    if (lesson == open.end() && !TutorialManagerV2::IsShowingStep()) return;
    const std::string name =
        lesson != open.end() ? NameOf(**lesson) : "the lesson " + TutorialManagerV2::ActiveTutorialGroup();

    if (lesson != open.end()) {
        for (auto later = lesson + 1; later != open.end(); ++later) {
            if (!IsSceneChange(**later))
                flaws.push_back(fmt::format("{} lies over {}, opened after it", NameOf(**later), name));
        }
    }
    for (const Ref<UIScreen>& screen : open) {
        const int layer = LayerOf(*screen);
        if (layer > lessons && layer != toasts && !IsSceneChange(*screen))
            flaws.push_back(fmt::format("{} is drawn over {}, in a layer in front of it", NameOf(*screen), name));
    }
    if (const Ref<UIScreen> popup = PopupQueue::Showing())
        flaws.push_back(fmt::format("{}, which came unasked, shows together with {}", NameOf(*popup), name));
}

/// A story is read to its end before anything that comes unasked.
void CoveredStories(std::vector<std::string>& flaws) {
    const Ref<UIScreen> popup = PopupQueue::Showing();
    const char* story = StorySeasonIntro::IsShowing       ? "a season's introduction"
                        : StorySequenceManager::IsPlaying ? "a story"
                                                          : nullptr;
    if (popup && story)
        flaws.push_back(fmt::format("{}, which came unasked, shows together with {}", NameOf(*popup), story));
}

/// The screen on top that has had no way on, and since which frame.
struct Stuck {
    Ref<UIScreen> screen;
    int64_t since = 0;
};
Stuck stuck;

bool HasAWayOn(const UIScreen& top, const std::vector<SeenControl>& controls) {
    if (SandboxAd::IsShowing() || UIManager::TakesBackKey(top.ScreenId())) return true;
    // A lesson is left through what it points at, which may be another screen's control under its hole.
    if (PopupQueue::IsLessonShowing()) return !controls.empty();
    return std::ranges::any_of(controls, [&top](const SeenControl& control) {
        return control.object && control.object->IsWithin(top.Host());
    });
}

void DeadEnd(std::vector<std::string>& flaws) {
    const Ref<UIScreen> top = UIManager::FrontScreen();
    if (!top || HasAWayOn(*top, ReachableControls())) {
        stuck = {};
        return;
    }
    if (stuck.screen != top) stuck = {top, Time::FrameCount()};
    if (Time::FrameCount() - stuck.since < kDeadEndFrames) return;
    flaws.push_back(
        fmt::format("{} is on top, and neither a control that a tap reaches nor the back key closes or "
                    "advances it",
                    NameOf(*top)));
}

}  // namespace

std::vector<std::string> Impasses() {
    std::vector<std::string> flaws;
    if (!UIManager::IsInitialized()) return flaws;
    CoveredLessons(flaws);
    CoveredStories(flaws);
    DeadEnd(flaws);
    return flaws;
}

}  // namespace redoubt::drive
