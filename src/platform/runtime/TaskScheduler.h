#pragma once

#include <cstdint>
#include <vector>

#include "platform/runtime/Object.h"
#include "platform/runtime/Task.h"

namespace tandix {

struct TaskState {
    Task task;
    Task::Coroutine innermost;  // the coroutine that is waiting
    std::shared_ptr<Life> owner;
    unsigned generation = 0;
    bool ended = false;

    Wait wait;
    double wakeTime = 0;
    int64_t wakeFrame = 0;

    bool IsRunning() const { return !ended && owner->alive && owner->taskGeneration == generation; }
};

/// Resumes waiting tasks, in the order in which they were started.
class TaskScheduler {
public:
    enum class Moment { Update, FixedStep, EndOfFrame };

    TaskHandle Start(const Object& owner, Task task);
    void Resume(Moment moment);

private:
    static bool IsDue(const TaskState& state, Moment moment);

    std::vector<std::shared_ptr<TaskState>> _tasks;
};

}  // namespace tandix
