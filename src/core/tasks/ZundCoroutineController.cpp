/*
 * Forwards the static calls to the single instance, which runs the tasks and timers; a lone task
 * is treated as a list of one, so both Process methods share one sequence.
 */
#include "core/tasks/ZundCoroutineController.h"

namespace tandix {
namespace {

// The parameters are taken by value because the coroutine outlives the call that makes it and has
// to own them.
Task RunInSequence(std::vector<Task> tasks, Action actionToInvoke) {
    for (Task& task : tasks) co_await task;
    actionToInvoke();
}

}  // namespace

TaskHandle ZundCoroutineController::StartChildCoroutine(Task method) {
    return Instance().Run(std::move(method));
}

void ZundCoroutineController::StopChildCoroutine(TaskHandle& method) {
    // The caller's handle is emptied first, and then the task it held is stopped.
    std::exchange(method, {}).Stop();
}

void ZundCoroutineController::DoAfterGivenTime(float waitTime, Action actionToInvoke) {
    Instance().After(waitTime, std::move(actionToInvoke));
}

void ZundCoroutineController::DoAfterFixedUpdate(Action actionToInvoke) {
    DoAfterGivenTime(Time::FixedDelta, std::move(actionToInvoke));
}

void ZundCoroutineController::ProcessChildCoroutine(Task task, Action actionToInvoke) {
    std::vector<Task> tasks;
    tasks.push_back(std::move(task));
    ProcessMultipleChildCoroutines(std::move(tasks), std::move(actionToInvoke));
}

void ZundCoroutineController::ProcessMultipleChildCoroutines(std::vector<Task> tasks, Action actionToInvoke) {
    StartChildCoroutine(RunInSequence(std::move(tasks), std::move(actionToInvoke)));
}

}  // namespace tandix
