#pragma once

#include <coroutine>
#include <functional>
#include <memory>
#include <utility>

namespace tandix {

struct TaskState;

/// Timed work, written as a coroutine and started with `Object::Run`. It ends with that object, and on a component
/// also when the node is deactivated. It can await the waits below, another `Task`, a `TaskHandle` or a `Tween`.
///
/// Take parameters by value, and make it a method rather than a capturing lambda: only the parameters are kept.
class [[nodiscard]] Task {
public:
    struct promise_type;
    using Coroutine = std::coroutine_handle<promise_type>;

    struct promise_type {
        struct ReturnToCaller : std::suspend_always {
            std::coroutine_handle<> await_suspend(Coroutine finished) noexcept;
        };

        Task get_return_object() { return Task(Coroutine::from_promise(*this)); }
        std::suspend_always initial_suspend() { return {}; }
        ReturnToCaller final_suspend() noexcept { return {}; }
        void return_void() {}
        void unhandled_exception();

        TaskState* state = nullptr;
        Coroutine caller;
    };

    Task() = default;
    Task(Task&& other) noexcept : _coroutine(std::exchange(other._coroutine, {})) {}
    Task& operator=(Task&& other) noexcept;
    ~Task();

    bool await_ready() const { return !_coroutine; }
    std::coroutine_handle<> await_suspend(Coroutine caller);
    void await_resume() {}

private:
    friend class TaskScheduler;
    explicit Task(Coroutine coroutine) : _coroutine(coroutine) {}

    Coroutine _coroutine;
};

/// What a task waits for; made by the functions below.
struct [[nodiscard]] Wait {
    enum class Kind { GameTime, RealTime, Frames, Condition, FixedStep, EndOfFrame };

    Kind kind = Kind::Frames;
    double amount = 0;
    std::function<bool()> condition;

    bool await_ready() const;
    void await_suspend(Task::Coroutine waiting) const;
    void await_resume() const {}
};

/// Game time, which stands still at time scale 0. Lasts at least until the next frame.
Wait Seconds(float seconds);
Wait RealSeconds(float seconds);
Wait Frames(int count);
Wait NextFrame();
/// Until the next physics step has been taken.
Wait FixedStep();
Wait EndOfFrame();
/// Tested at once, then every frame.
Wait Until(std::function<bool()> condition);

/// Calls `tick` once a second of real time, whatever the time scale, until it answers false; the first call comes
/// after a wait as long as the fraction of the current second. Every countdown on the screen ticks this way.
Task EveryRealSecond(std::function<bool()> tick);

/// Refers to a started task. Dropping the handle leaves the task running.
class TaskHandle {
public:
    TaskHandle() = default;
    explicit TaskHandle(std::weak_ptr<TaskState> state) : _state(std::move(state)) {}

    bool IsRunning() const;
    /// Safe on an empty or finished handle, and from inside the task, which then ends at its next wait.
    void Stop();
    Wait operator co_await() const;

private:
    std::weak_ptr<TaskState> _state;
};

}  // namespace tandix
