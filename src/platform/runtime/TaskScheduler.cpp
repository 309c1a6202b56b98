/*
 * Starts tasks and resumes those whose wait is over. `Start` runs a task up to its first wait;
 * from then on `Resume` drives it at three moments of the frame.
 */
#include "platform/runtime/TaskScheduler.h"

#include "platform/runtime/Time.h"

namespace tandix {
namespace {

/// Sixty frames of 1/60 s must count as a second, whatever the rounding.
constexpr double TimeTolerance = 1e-5;

}  // namespace

TaskHandle TaskScheduler::Start(const Object& owner, Task task) {
    if (!task._coroutine) return {};
    const auto state = std::make_shared<TaskState>();
    state->innermost = task._coroutine;
    // The promise holds a plain pointer, valid because the state owns the coroutine and outlives
    // it.
    state->innermost.promise().state = state.get();
    state->task = std::move(task);
    state->owner = owner.GetLife();
    state->generation = state->owner->taskGeneration;
    _tasks.push_back(state);
    if (state->IsRunning()) state->innermost.resume();
    return TaskHandle(state);
}

void TaskScheduler::Resume(Moment moment) {
    // By index and with a fixed count, because a resumed task may start others, which grows the
    // vector. Those wait for the next call.
    for (size_t i = 0, count = _tasks.size(); i < count; ++i) {
        TaskState& state = *_tasks[i];
        // `IsRunning` comes first, so the condition of an ended task is not called.
        if (state.IsRunning() && IsDue(state, moment)) state.innermost.resume();
    }
    if (moment == Moment::EndOfFrame) std::erase_if(_tasks, [](const auto& state) { return !state->IsRunning(); });
}

bool TaskScheduler::IsDue(const TaskState& state, Moment moment) {
    using Kind = Wait::Kind;
    if (state.wait.kind == Kind::FixedStep) return moment == Moment::FixedStep;
    if (state.wait.kind == Kind::EndOfFrame) return moment == Moment::EndOfFrame;
    // The two kinds above skip this test and can end within the frame in which they began.
    if (moment != Moment::Update || Time::Frame() < state.wakeFrame) return false;
    switch (state.wait.kind) {
        case Kind::GameTime: return Time::Now() + TimeTolerance >= state.wakeTime;
        case Kind::RealTime: return Time::RealNow() + TimeTolerance >= state.wakeTime;
        case Kind::Condition: return state.wait.condition();
        default: return true;
    }
}

}  // namespace tandix
