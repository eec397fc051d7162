#pragma once

#include <functional>

#include "base/ref.h"

namespace redoubt {

class UIScreen;

/// The screens that come to the player unasked, at launch or on the menu: sales and offers, the rating prompt,
/// welcomes, notices of an update or of a copy in the cloud, rewards that have arrived. They take turns here. One opens
/// only while no lesson shows, no story is being told and the one before it has closed, so that none covers a lesson, a
/// story or another of them; and a lesson waits for the one that is open (`IsClearForLesson`).
///
/// A new one joins the line where it would have opened itself:
///
///     PopupQueue::Enqueue(this, [] { return UIManager::Open(ScreenIds::UIRateDialogPopUp); });
///
/// The opener runs when its turn comes, which may be seconds later: it may look again at what it decided and open
/// nothing, by answering an empty `Ref`. One that has a condition of its own, such as the main menu in sight, gives it
/// as `isDue`; those behind it may go first meanwhile. An entry whose owner is destroyed is dropped. The queue decides
/// only when a popup opens, never whether.
class PopupQueue {
public:
    using Opener = std::function<Ref<UIScreen>()>;
    using Condition = std::function<bool()>;

    static void Enqueue(Owner owner, Opener open, Condition isDue = {});

    /// A lesson's screen is open, or a data-driven lesson is at work.
    static bool IsLessonShowing();
    /// A story is being told, or a season's introduction shows.
    static bool IsStoryShowing();
    /// While the screen that an opener answered is open.
    static bool IsPopupShowing();
    /// What a lesson waits for before it begins: no popup of the line is open, and no story is told or about to be,
    /// since either would lie over the lesson.
    static bool IsClearForLesson();
    /// That screen, while it is open.
    static Ref<UIScreen> Showing();
    /// Those waiting for their turn.
    static int Waiting();
};

}  // namespace redoubt
