/*
 * Checks tasks, coroutines that belong to a component, from start to end: when they resume, what
 * ends them, and what a waiter sees when the task it awaits is cut short or fails. The tasks leave
 * marks in the shared story, which the fixture clears before a test, so the order of the marks is
 * the order in which the work ran.
 */
#include <gmock/gmock.h>

#include "engine/scene/component.h"
#include "tests/engine/test_stage.h"
#include "tests/support/expected_errors.h"

namespace redoubt {
namespace {

std::string story;

class Worker : public Component {
public:
    TaskOf<int> Count(float seconds) {
        co_await Seconds(seconds);
        story += "counted ";
        co_return 7;
    }

    Task Ask(Ref<Worker> other) {
        story += "asked ";
        const int answer = co_await other->Count(0.5f);
        story += std::to_string(answer);
    }

    Task Resign(std::shared_ptr<int> held) {
        co_await NextFrame();
        Host().Destroy();
        // The condition refers to held inside the coroutine's own frame. Were it still asked after
        // the worker is gone, the later *held = 1 would let it tell "woke".
        co_await Until([&] { return *held > 0; });
        story += "woke";
    }

    Task Fail() {
        co_await NextFrame();
        throw std::runtime_error("dropped it");
    }

    Task Rely() {
        co_await Fail();
        story += "went on";
    }
};

/// Each test tells its own story: what the tasks of the last one told is no part of it.
class TaskTest : public testing::Test {
protected:
    TaskTest() { story.clear(); }
};

Ref<Worker> Hire() {
    return Object::Create("worker")->Add<Worker>();
}

TEST_F(TaskTest, RunsAtOnceAndResumesItsWaiterInTheSameFrame) {
    const Task task = Hire()->Ask(Hire());
    // Half a second is 30 frames of a sixtieth: nothing is counted after 29, and the 30th runs
    // both Count and the waiting Ask to their ends.
    RunFrames(29);
    EXPECT_EQ(story, "asked ");
    RunFrames(1);
    EXPECT_EQ(story, "asked counted 7");
    EXPECT_FALSE(task.IsRunning());
}

TEST_F(TaskTest, OnlyRealTimeRunsWhileGameTimeStands) {
    Time::SetScale(0);
    After(Owner::Process(), 0.1f, [] { story += "game "; });
    After(Owner::Process(), 0, [] { story += "zero "; });
    AfterRealSeconds(Owner::Process(), 0.1f, [] { story += "real "; });
    RunSeconds(1);
    EXPECT_EQ(story, "zero real ");
}

TEST_F(TaskTest, EndsWithItsOwnerAndLetsGoOfWhatItHeld) {
    const auto held = std::make_shared<int>(0);
    Hire()->Resign(held);
    RunFrames(1);
    *held = 1;
    RunFrames(2);
    EXPECT_EQ(story, "");
    EXPECT_EQ(held.use_count(), 1);
}

TEST_F(TaskTest, AWaiterOutlivesTheOwnerOfWhatItAwaits) {
    const Ref<Worker> other = Hire();
    Hire()->Ask(other);
    other->Host().Destroy();
    RunSeconds(1);
    // Count ended before its co_return 7, so the waiter goes on with a zero and "counted" is never
    // told.
    EXPECT_EQ(story, "asked 0");
}

TEST_F(TaskTest, DeactivationCancelsOnlyWhatAskedForIt) {
    const Ref<Worker> worker = Hire();
    worker->WhileActive(worker->Ask(worker));
    After(worker, 0.1f, [] { story += "called"; });
    worker->SetActive(false);
    RunSeconds(1);
    // Ending Ask also ends the Count it awaited, or "counted" would stand here after half a
    // second.
    EXPECT_EQ(story, "asked called");
}

TEST_F(TaskTest, AFailureIsLoggedOnceAndEndsItsWaiter) {
    Hire()->Rely();
    RunFrames(3);
    // Fail throws and Rely awaits it, yet one error is logged for the two tasks.
    EXPECT_THAT(TakeLoggedErrors(), testing::ElementsAre("A task of Worker failed: dropped it"));
    EXPECT_EQ(story, "");
}

}  // namespace
}  // namespace redoubt
