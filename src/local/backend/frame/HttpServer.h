#pragma once

#include <cstddef>
#include <functional>
#include <memory>
#include <optional>

#include "local/backend/frame/ServerMessages.h"

namespace tandix::backend {

// An HTTP/1.1 server on the loopback interface. It has one thread, so handlers never run at the same time.
class HttpServer {
public:
    // Must not throw. Answering nothing closes the connection without a word.
    using Handler = std::function<std::optional<ServerResponse>(const ServerRequest&)>;

    // Room for a full support log. A larger body is refused with status 413 before it is read.
    static constexpr std::size_t MaxBodyBytes = 8 * 1024 * 1024;

    // Takes the port, or any free one for 0. Throws std::runtime_error when it cannot.
    explicit HttpServer(int port);
    // Lets a running handler finish and cuts off all connections.
    ~HttpServer();

    int Port() const;
    void Start(Handler handler);

private:
    struct Listener;
    std::unique_ptr<Listener> _listener;
};

}  // namespace tandix::backend
