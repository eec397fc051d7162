#pragma once

#include <coroutine>
#include <functional>
#include <memory>
#include <optional>
#include <stdexcept>
#include <vector>

#include "base/ref.h"

namespace redoubt {

class Task;

/// What `co_await` throws when the awaited task failed. The failure itself has been logged.
struct TaskFailed : std::runtime_error {
    TaskFailed() : std::runtime_error("an awaited task failed") {}
};

namespace detail {

struct TaskState;

/// What a suspended task is waiting for.
struct Wait {
    enum class Kind { Frames, GameTime, RealTime, Condition, EndOfFrame, OtherTask };

    Kind kind = Kind::Frames;
    double amount = 0;
    std::function<bool()> condition;
    std::shared_ptr<TaskState> other;

    Wait(Kind waitKind, double waitAmount);
    explicit Wait(std::function<bool()> until);
    explicit Wait(std::shared_ptr<TaskState> task);
    Wait(Wait&&) noexcept;
    ~Wait();

    bool await_ready() const;
    template <class Promise>
    void await_suspend(std::coroutine_handle<Promise> waiting) {
        waiting.promise().Suspend(waiting, *this);
    }
    void await_resume() const;
};

class PromiseBase {
public:
    /// A coroutine's first parameter is its owner; for a member function that is the object itself.
    template <class First, class... Rest>
    explicit PromiseBase(First& first, Rest&...) {
        static_assert(std::is_convertible_v<First&, Owner>,
                      "a task is a member function of a Tracked class, or takes an Owner or a Ref first");
        Begin(first, typeid(First));
    }
    ~PromiseBase();

    std::suspend_never initial_suspend() { return {}; }
    std::suspend_never final_suspend() noexcept { return {}; }
    void unhandled_exception();
    void Suspend(std::coroutine_handle<> handle, const Wait& wait);

protected:
    void Begin(Owner owner, const std::type_info& ownerType);

    std::shared_ptr<TaskState> _state;
};

}  // namespace detail

/// Work that spans frames, written as a coroutine. It runs at once up to its first real wait and goes on whether or not
/// this handle is kept, until it ends, is cancelled, or its owner is destroyed. Deactivating the owner does not stop
/// it; `Component::WhileActive` does that.
///
/// Take arguments by value: a reference would dangle after the first wait. For the same reason a task is never a
/// lambda. A task that throws is logged and ends. Awaiting a cancelled task goes on as if it had finished.
class Task {
public:
    struct promise_type : detail::PromiseBase {
        template <class... Parameters>
        explicit promise_type(Parameters&... parameters) : PromiseBase(parameters...) {}

        Task get_return_object() { return Task(_state); }
        void return_void() {}
    };

    /// A task that has already ended.
    Task() = default;

    bool IsRunning() const;
    /// Also cancels a task of the same owner that it is awaiting. A task that cancels itself stops at its next wait.
    void Cancel() const;

    detail::Wait operator co_await() const { return detail::Wait(_state); }

protected:
    explicit Task(std::shared_ptr<detail::TaskState> state) : _state(std::move(state)) {}

    std::shared_ptr<detail::TaskState> _state;
};

/// A task with a result. If it is cancelled, whoever awaits it gets a default `T`.
template <class T>
class TaskOf : public Task {
public:
    struct promise_type : detail::PromiseBase {
        template <class... Parameters>
        explicit promise_type(Parameters&... parameters) : PromiseBase(parameters...) {}

        TaskOf get_return_object() { return TaskOf(_state, result); }
        void return_value(T value) { *result = std::move(value); }

        std::shared_ptr<T> result = std::make_shared<T>();
    };

    /// A default `T` until the task has ended.
    const T& Value() const { return *_result; }

    auto operator co_await() const {
        struct Awaiter : detail::Wait {
            Awaiter(const TaskOf& task) : Wait(task._state), result(task._result) {}
            T await_resume() const {
                Wait::await_resume();
                return *result;
            }
            std::shared_ptr<T> result;
        };
        return Awaiter(*this);
    }

private:
    TaskOf(std::shared_ptr<detail::TaskState> state, std::shared_ptr<T> result)
        : Task(std::move(state)), _result(std::move(result)) {}

    std::shared_ptr<T> _result;
};

// What a task can `co_await`, besides another task. A wait for frames or time always lasts into the next frame at
// least.
[[nodiscard]] detail::Wait Frames(int count);
[[nodiscard]] detail::Wait NextFrame();
[[nodiscard]] detail::Wait Seconds(float seconds);
[[nodiscard]] detail::Wait RealSeconds(float seconds);
/// After this frame's late updates.
[[nodiscard]] detail::Wait EndOfFrame();
/// Asked at once and then every frame. Capture only by reference, `this`, or plain values: g++ 12 destroys a lambda's
/// other captures twice inside a `co_await` expression.
[[nodiscard]] detail::Wait Until(std::function<bool()> condition);

/// A delayed call, in game time.
Task After(Owner owner, float seconds, std::function<void()> action);
Task AfterRealSeconds(Owner owner, float seconds, std::function<void()> action);

namespace Tasks {

void CancelAll(Owner owner);

// For the frame loop.
void Update();
void FinishFrame();
void DropOrphans();

}  // namespace Tasks

}  // namespace redoubt
