#pragma once

#include <chrono>
#include <cstddef>

namespace tandix::backend {

// How much of the server one peer can hold.
struct ConnectionLimits {
    // Below the file descriptors a process usually has. At the cap, the oldest connection that is not writing an
    // answer and is older than `makeRoomAfter` is closed to make room, so that peers who never finish a request
    // cannot shut the others out; while all are younger, the next peer waits to be accepted. A busy server's young
    // connections hold requests that only wait their turn.
    std::size_t maxConnections = 256;
    std::chrono::milliseconds makeRoomAfter{1000};
    // Of those, from one address. Past it, that address's own oldest connection makes room: a peer that opens
    // connections by the hundred pushes out only its own.
    std::size_t maxConnectionsPerAddress = 64;
    std::chrono::milliseconds headerDeadline{5000};  // from the connection to the end of the request's header
    std::chrono::milliseconds lifetime{30000};       // from the connection to the end of the answer
};

}  // namespace tandix::backend
