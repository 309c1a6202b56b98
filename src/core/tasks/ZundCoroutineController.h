#pragma once

#include <vector>

#include "core/tasks/ZundSingleton.h"

namespace tandix {

/// Hosts timed work that has to outlive its caller or the scene. Every final action may be empty.
class ZundCoroutineController : public ZundSingleton<ZundCoroutineController> {
public:
    static TaskHandle StartChildCoroutine(Task method);
    /// Also empties the handle.
    static void StopChildCoroutine(TaskHandle& method);

    /// After that much game time, at the earliest in the next frame.
    static void DoAfterGivenTime(float waitTime, Action actionToInvoke);
    /// After the length of one physics step.
    static void DoAfterFixedUpdate(Action actionToInvoke);

    static void ProcessChildCoroutine(Task task, Action actionToInvoke);
    /// One after another. A task that fails ends the whole sequence.
    static void ProcessMultipleChildCoroutines(std::vector<Task> tasks, Action actionToInvoke);
};

}  // namespace tandix
