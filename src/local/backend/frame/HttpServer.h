#pragma once

#include <cstddef>
#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "local/backend/frame/ConnectionLimits.h"
#include "local/backend/frame/ServerMessages.h"

namespace tandix::backend {

// An HTTP/1.1 server on the loopback interface. It has one thread, so handlers never run at the same time.
class HttpServer {
public:
    // Must not throw. Answering nothing closes the connection without a word.
    using Handler = std::function<std::optional<ServerResponse>(const ServerRequest&)>;
    // The largest body taken for that method and path, in bytes. Must not throw.
    using BodyLimit = std::function<std::size_t(HttpMethod method, const std::string& path)>;

    // Room for a full support log. No body larger is ever read.
    static constexpr std::size_t MaxBodyBytes = 8 * 1024 * 1024;

    using Limits = ConnectionLimits;

    // Takes the port, or any free one for 0. Throws std::runtime_error when it cannot.
    explicit HttpServer(int port, Limits limits = {});
    // Lets a running handler finish and cuts off all connections.
    ~HttpServer();

    int Port() const;
    // Without a body limit, every path takes MaxBodyBytes.
    void Start(Handler handler, BodyLimit bodyLimit = {});

private:
    struct Listener;
    std::unique_ptr<Listener> _listener;
};

}  // namespace tandix::backend
