/*
 * Implements the coroutine side of tasks: how one awaits another, how a wait is recorded and how a
 * task ends. A chain of nested tasks shares one `TaskState`, whose `innermost` is the coroutine to
 * resume next. Waits only fill in that state; the scheduler decides when they are over.
 */
#include "platform/runtime/Task.h"

#include <cmath>

#include "platform/runtime/Log.h"
#include "platform/runtime/TaskScheduler.h"
#include "platform/runtime/Time.h"

namespace tandix {

std::coroutine_handle<> Task::promise_type::ReturnToCaller::await_suspend(Coroutine finished) noexcept {
    promise_type& promise = finished.promise();
    // A task stopped while its inner task ran must not go on in the caller, so it ends here
    // instead.
    if (promise.caller && promise.state->IsRunning()) return promise.caller;
    promise.state->ended = true;
    return std::noop_coroutine();
}

void Task::promise_type::unhandled_exception() {
    // The state is shared, so a failure in an inner task ends the whole chain and no caller sees
    // the exception.
    state->ended = true;
    try {
        throw;
    } catch (const FatalError&) {
        throw;
    } catch (const std::exception& failure) {
        Log::Write(LogType::Exception, failure.what());
    }
}

Task& Task::operator=(Task&& other) noexcept {
    // The former coroutine passes to `other` and is destroyed with it.
    std::swap(_coroutine, other._coroutine);
    return *this;
}

Task::~Task() {
    if (_coroutine) _coroutine.destroy();
}

std::coroutine_handle<> Task::await_suspend(Coroutine caller) {
    _coroutine.promise().caller = caller;
    _coroutine.promise().state = caller.promise().state;
    // Returning the handle starts the inner task at once, without a trip through the scheduler.
    return _coroutine;
}

bool Wait::await_ready() const {
    return (kind == Kind::Condition && condition()) || (kind == Kind::Frames && amount <= 0);
}

void Wait::await_suspend(Task::Coroutine waiting) const {
    TaskState& state = *waiting.promise().state;
    state.innermost = waiting;
    state.wait = *this;
    state.wakeTime = amount + (kind == Kind::RealTime ? Time::RealNow() : Time::Now());
    // Waits other than `Frames` get the next frame as their earliest, so `Seconds(0)` still lasts
    // one frame.
    state.wakeFrame = Time::Frame() + (kind == Kind::Frames ? static_cast<int64_t>(amount) : 1);
}

Wait Seconds(float seconds) {
    return {Wait::Kind::GameTime, seconds, {}};
}

Wait RealSeconds(float seconds) {
    return {Wait::Kind::RealTime, seconds, {}};
}

Wait Frames(int count) {
    return {Wait::Kind::Frames, static_cast<double>(count), {}};
}

Wait NextFrame() {
    return Frames(1);
}

Wait FixedStep() {
    return {Wait::Kind::FixedStep, 0, {}};
}

Wait EndOfFrame() {
    return {Wait::Kind::EndOfFrame, 0, {}};
}

Wait Until(std::function<bool()> condition) {
    return {Wait::Kind::Condition, 0, std::move(condition)};
}

Task EveryRealSecond(std::function<bool()> tick) {
    const double now = Time::RealNow();
    co_await RealSeconds(static_cast<float>(now - std::floor(now)));
    while (tick()) co_await RealSeconds(1);
}

bool TaskHandle::IsRunning() const {
    const auto state = _state.lock();
    return state && state->IsRunning();
}

void TaskHandle::Stop() {
    // Only a mark: the scheduler frees the coroutine later, so a task can stop itself while it
    // runs.
    if (const auto state = _state.lock()) state->ended = true;
    _state.reset();
}

Wait TaskHandle::operator co_await() const {
    return Until([task = *this] { return !task.IsRunning(); });
}

}  // namespace tandix
