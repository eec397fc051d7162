/*
 * Holds a line of openers that a single coroutine runs one at a time. `Enqueue` adds an entry and
 * starts the coroutine if it is not running. The coroutine waits until opening is allowed and an
 * entry is due, runs that opener, and goes on once its screen has left the stack of `UIManager`.
 * The line, the last screen and the coroutine are shared by all callers.
 */
#include "app/screens/popup_queue.h"

#include <algorithm>
#include <vector>

#include "app/scenes/level_scene_manager.h"
#include "app/screens/ui_manager.h"
#include "engine/scene/guarded.h"
#include "engine/tasks/task.h"
#include "liveops/tutorials/tutorial_manager_v2.h"
#include "meta/campaign/story_season_intro.h"
#include "modes/story/story_sequence_manager.h"

namespace redoubt {

namespace {

/// Between one popup's closing and the next one's opening, so that the second reads as a screen of its own.
constexpr float kGapSeconds = 0.5f;

struct Entry {
    Owner owner;
    PopupQueue::Opener open;
    PopupQueue::Condition isDue;
};

std::vector<Entry> line;
// Keeps its value after the screen has closed; `Showing` checks it against the open screens, so
// read it through that.
Ref<UIScreen> showing;
Task pump;

bool IsTutorialLayer(const Ref<UIScreen>& screen) {
    return screen && screen->Host().Parent() == UIManager::GetScreenParent(ScreenLocationTypes::Tutorial);
}

bool MayOpenAny() {
    return UIManager::IsInitialized() && LevelSceneManager::Instance && !LevelSceneManager::IsLoading() &&
           !PopupQueue::IsPopupShowing() && !PopupQueue::IsLessonShowing() && !PopupQueue::IsStoryShowing();
}

/// The first in line that is due, after dropping those whose owners are gone.
std::vector<Entry>::iterator NextDue() {
    std::erase_if(line, [](const Entry& entry) { return !entry.owner.IsAlive(); });
    return std::ranges::find_if(line, [](const Entry& entry) { return !entry.isDue || entry.isDue(); });
}

Task Pump(Owner) {
    while (!line.empty()) {
        // An empty line ends the wait too: `NextDue` may have dropped the last entries, and the
        // coroutine would otherwise stay here with nothing to open.
        co_await Until([] { return MayOpenAny() && (NextDue() != line.end() || line.empty()); });
        const auto next = NextDue();
        if (next == line.end()) continue;
        // Taken out of the line before it runs, since an `Enqueue` from within the opener could
        // move the entries.
        const PopupQueue::Opener open = std::move(next->open);
        line.erase(next);
        Guarded("A popup's opener", [&open] { showing = open(); });
        // When nothing was opened the next entry may follow at once, without the gap.
        if (!PopupQueue::IsPopupShowing()) continue;
        co_await Until([] { return !PopupQueue::IsPopupShowing(); });
        co_await RealSeconds(kGapSeconds);
    }
}

}  // namespace

void PopupQueue::Enqueue(Owner owner, Opener open, Condition isDue) {
    line.push_back({owner, std::move(open), std::move(isDue)});
    // The coroutine ends when the line runs empty, so a later entry has to start it again.
    if (!pump.IsRunning()) pump = Pump(Owner::Process());
}

bool PopupQueue::IsLessonShowing() {
    return TutorialManagerV2::IsActive() ||
           (UIManager::IsInitialized() && std::ranges::any_of(UIManager::OpenScreens(), IsTutorialLayer));
}

bool PopupQueue::IsPopupShowing() {
    return static_cast<bool>(Showing());
}

Ref<UIScreen> PopupQueue::Showing() {
    if (showing && std::ranges::count(UIManager::OpenScreens(), showing) > 0) return showing;
    return nullptr;
}

bool PopupQueue::IsStoryShowing() {
    return StorySequenceManager::IsPlaying || StorySeasonIntro::IsShowing;
}

// Entries still waiting do not count: a lesson may begin ahead of them, and `IsLessonShowing` then
// holds them back.
bool PopupQueue::IsClearForLesson() {
    return !IsPopupShowing() && !StorySequenceManager::IsPlaying && StorySequenceManager::SequenceCount() == 0;
}

int PopupQueue::Waiting() {
    return static_cast<int>(line.size());
}

}  // namespace redoubt
