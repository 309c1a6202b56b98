#pragma once

#include <condition_variable>
#include <cstdint>
#include <mutex>

namespace tandix::backend {

// A lock taken in turn, in the order it was asked for. A plain mutex goes to whoever asks at the right moment, and a
// thread that gives it up and asks again at once (the HTTP server's, request after request) keeps it from a thread
// that was woken to take it; this one makes that thread wait for its turn.
class TurnLock {
public:
    void lock() {
        std::unique_lock lock(_mutex);
        const std::uint64_t mine = _next++;
        _turn.wait(lock, [&] { return _serving == mine; });
    }

    void unlock() {
        {
            const std::scoped_lock lock(_mutex);
            ++_serving;
        }
        _turn.notify_all();
    }

private:
    std::mutex _mutex;
    std::condition_variable _turn;
    std::uint64_t _next = 0;
    std::uint64_t _serving = 0;
};

}  // namespace tandix::backend
