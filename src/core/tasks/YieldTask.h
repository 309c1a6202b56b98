#pragma once

#include <chrono>
#include <future>

#include "platform/runtime/Task.h"

namespace tandix {

/// Lets a task wait until background work has ended, however it ended: `co_await YieldTask{future};`
template <class T>
struct YieldTaskWithOneParameter {
    std::shared_future<T> Task;

    Wait operator co_await() const {
        return Until([task = Task] { return task.wait_for(std::chrono::seconds(0)) != std::future_status::timeout; });
    }
};

using YieldTask = YieldTaskWithOneParameter<void>;

}  // namespace tandix
