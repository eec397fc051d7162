/*
 * Keeps suspended coroutines in a queue and resumes them from the frame loop. A wait that is not
 * ready reaches `Suspend`, which notes the handle and the wait in the shared `TaskState` and adds
 * a place to the queue. `Update` and `FinishFrame` walk the queue and resume what is due, and a
 * task that ends wakes its waiters directly. The state outlives the coroutine's frame, so handles
 * and waiters can still ask how the task ended.
 */
#include "engine/tasks/task.h"

#include <utility>

#include "base/log.h"
#include "engine/scene/time.h"

namespace redoubt {

struct detail::TaskState {
    enum class Status { Running, Finished, Failed, Cancelled };

    Owner owner;
    const std::type_info* ownerType = nullptr;
    Status status = Status::Running;

    // Set only while the task is suspended. The wait lies in the coroutine's frame.
    std::coroutine_handle<> handle;
    const Wait* wait = nullptr;
    int64_t firstFrame = 0;
    double deadline = 0;

    /// Counts the suspensions, so that a place in the queue serves only the wait it was made for.
    uint64_t suspensions = 0;
    std::vector<std::shared_ptr<TaskState>> waiters;

    // Once the owner is gone the task counts as stopped, even while its status still says Running.
    bool IsRunning() const { return status == Status::Running && owner.IsAlive(); }
};

namespace {

using detail::TaskState;
using detail::Wait;
using Status = TaskState::Status;

struct Place {
    std::shared_ptr<TaskState> task;
    uint64_t suspension;

    // A place made for suspension 3 goes stale as soon as the task is resumed, and stays so when
    // it waits again as suspension 4.
    bool IsCurrent() const { return task->handle && task->suspensions == suspension; }
};

/// The suspended tasks, in the order in which they began to wait.
std::vector<Place>& Queue() {
    static auto& queue = *new std::vector<Place>;
    return queue;
}

void Report(const TaskState& task, const std::exception& error) {
    Log::Error("A task of {} failed: {}", TypeName(*task.ownerType), error.what());
}

void Cancel(const std::shared_ptr<TaskState>& task) {
    // Set before the frame is destroyed, or the promise's destructor would mark the task as
    // finished. A failed task stays failed.
    if (task->status == Status::Running) task->status = Status::Cancelled;
    task->waiters.clear();  // They notice by themselves, in the next pass.
    if (!task->handle) return;
    // Copied now, because the wait dies with the frame.
    const std::shared_ptr<TaskState> awaited = task->wait->other;
    // The handle is emptied first, so that a destructor in the frame that cancels the same task
    // cannot destroy it twice.
    std::exchange(task->handle, {}).destroy();
    if (awaited && awaited->owner == task->owner) Cancel(awaited);
}

void Resume(const std::shared_ptr<TaskState>& task) {
    // Emptied before resuming, since the coroutine may suspend again inside the call and store a
    // new handle here.
    std::exchange(task->handle, {}).resume();
    if (task->status == Status::Running) return;
    for (const auto& waiter : std::exchange(task->waiters, {})) {
        // An earlier waiter may have cancelled this one or led it on to another wait, so each is
        // checked just before its turn.
        if (waiter->IsRunning() && waiter->handle && waiter->wait->other == task) Resume(waiter);
    }
}

bool IsDue(const TaskState& task) {
    if (Time::FrameCount() < task.firstFrame) return false;
    switch (task.wait->kind) {
        case Wait::Kind::Frames: return true;
        case Wait::Kind::GameTime: return Time::Now() + kTimeTolerance >= task.deadline;
        case Wait::Kind::RealTime: return Time::RealNow() + kTimeTolerance >= task.deadline;
        // `await_ready` is false for EndOfFrame, which leaves those waits to `FinishFrame`.
        default: return task.wait->await_ready();
    }
}

void ResumeWhere(bool (*isDue)(const TaskState&)) {
    // The count is taken once, so waits that begin during this pass are not looked at before the
    // next.
    std::vector<Place>& queue = Queue();
    // NOLINTNEXTLINE(modernize-loop-convert): by index, since what it calls may add to the list
    for (size_t i = 0, count = queue.size(); i < count; ++i) {
        // A copy, because resuming a task can add places and move the vector's storage.
        const Place place = queue[i];
        if (!place.IsCurrent() || !place.task->IsRunning()) continue;
        try {
            // The condition is foreign code and may have cancelled this very task, hence the
            // second check.
            if (isDue(*place.task) && place.IsCurrent()) Resume(place.task);
        } catch (const std::exception& error) {  // From a condition: the task's own failures never leave it.
            Report(*place.task, error);
            // The handle is still set, so `DropOrphans` below destroys the frame. Waiters find the
            // failure in their next pass and throw `TaskFailed`.
            place.task->status = Status::Failed;
        }
    }
    Tasks::DropOrphans();
}

// The unnamed owner is not used here, but the promise takes it from the first parameter.
Task CallAfter(Owner, Wait::Kind clock, float seconds, std::function<void()> action) {
    co_await Wait(clock, seconds);
    action();
}

}  // namespace

Wait::Wait(Kind waitKind, double waitAmount) : kind(waitKind), amount(waitAmount) {}
Wait::Wait(std::function<bool()> until) : kind(Kind::Condition), condition(std::move(until)) {}
Wait::Wait(std::shared_ptr<TaskState> task) : kind(Kind::OtherTask), other(std::move(task)) {}
Wait::Wait(Wait&&) noexcept = default;
Wait::~Wait() = default;

bool Wait::await_ready() const {
    if (kind == Kind::Condition) return condition();
    // A task that has ended, or an empty `Task`, is ready at once and causes no suspension.
    return kind == Kind::OtherTask && !(other && other->IsRunning());
}

void Wait::await_resume() const {
    if (other && other->status == Status::Failed) throw TaskFailed();
}

void detail::PromiseBase::Begin(Owner owner, const std::type_info& ownerType) {
    _state = std::make_shared<TaskState>(owner, &ownerType);
}

detail::PromiseBase::~PromiseBase() {
    // The frame destroys itself at the end of the body, so a status that is still Running here
    // means a normal end.
    if (_state->status == Status::Running) _state->status = Status::Finished;
}

void detail::PromiseBase::unhandled_exception() {
    _state->status = Status::Failed;
    try {
        throw;
    } catch (const TaskFailed&) {
        // Logged where it began.
    } catch (const std::exception& error) {
        Report(*_state, error);
    }
}

void detail::PromiseBase::Suspend(std::coroutine_handle<> handle, const Wait& wait) {
    TaskState& task = *_state;
    task.handle = handle;
    task.wait = &wait;
    // `Frames(3)` in frame 10 is due in frame 13. The other kinds get 11, so even `Seconds(0)`
    // lasts into the next frame.
    task.firstFrame = Time::FrameCount() + (wait.kind == Wait::Kind::Frames ? static_cast<int>(wait.amount) : 1);
    task.deadline = (wait.kind == Wait::Kind::GameTime ? Time::Now() : Time::RealNow()) + wait.amount;
    // Lets `Resume` wake this task in the same pass in which the other one ends.
    if (wait.other) wait.other->waiters.push_back(_state);
    Queue().push_back({_state, ++task.suspensions});
}

bool Task::IsRunning() const {
    return _state && _state->IsRunning();
}

void Task::Cancel() const {
    // The copy keeps the state alive even if destroying the frame also destroys this handle.
    if (const auto task = _state) redoubt::Cancel(task);
}

Wait Frames(int count) {
    return {Wait::Kind::Frames, static_cast<double>(std::max(count, 1))};
}

Wait NextFrame() {
    return Frames(1);
}

Wait Seconds(float seconds) {
    return {Wait::Kind::GameTime, seconds};
}

Wait RealSeconds(float seconds) {
    return {Wait::Kind::RealTime, seconds};
}

Wait EndOfFrame() {
    return {Wait::Kind::EndOfFrame, 0};
}

Wait Until(std::function<bool()> condition) {
    return Wait(std::move(condition));
}

Task After(Owner owner, float seconds, std::function<void()> action) {
    return CallAfter(owner, Wait::Kind::GameTime, seconds, std::move(action));
}

Task AfterRealSeconds(Owner owner, float seconds, std::function<void()> action) {
    return CallAfter(owner, Wait::Kind::RealTime, seconds, std::move(action));
}

void Tasks::CancelAll(Owner owner) {
    // NOLINTNEXTLINE(modernize-loop-convert): by index, since what it calls may add to the list
    for (size_t i = 0; i < Queue().size(); ++i) {
        const Place place = Queue()[i];
        if (place.IsCurrent() && place.task->owner == owner) Cancel(place.task);
    }
}

void Tasks::Update() {
    ResumeWhere(IsDue);
}

void Tasks::FinishFrame() {
    ResumeWhere([](const TaskState& task) { return task.wait->kind == Wait::Kind::EndOfFrame; });
}

void Tasks::DropOrphans() {
    // NOLINTNEXTLINE(modernize-loop-convert): by index, since what it calls may add to the list
    for (size_t i = 0; i < Queue().size(); ++i) {
        const Place place = Queue()[i];
        if (place.IsCurrent() && !place.task->IsRunning()) Cancel(place.task);
    }
    // Places are removed only after the walk, so that its indices hold.
    std::erase_if(Queue(), [](const Place& place) { return !place.IsCurrent(); });
}

}  // namespace redoubt
