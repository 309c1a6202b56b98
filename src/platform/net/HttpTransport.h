#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <vector>

#include "platform/net/HttpMessages.h"

namespace tandix {

/// Moves the bytes of any number of requests without blocking or threads. Game code uses Http.
class HttpTransport {
public:
    using Id = std::uint64_t;

    struct Finished {
        Id id = 0;
        HttpExchange exchange;
    };

    HttpTransport();
    ~HttpTransport();

    /// Every request, even one that is refused, comes out of TakeFinished once.
    Id Start(const HttpRequest& request);
    /// Ends a request without sending it.
    Id Refuse(const HttpRequest& request, std::string reason);

    /// Does what can be done now and hands over the requests that have ended, in the order they were started.
    std::vector<Finished> TakeFinished();
    /// Blocks until no loopback request is under way, or for at most that many seconds.
    void WaitForLoopback(float maxSeconds);

private:
    struct Transfer;

    Transfer& Add(const HttpRequest& request);
    void Advance();
    bool IsLoopbackBusy() const;

    void* _multi = nullptr;
    std::map<Id, std::unique_ptr<Transfer>> _transfers;
    Id _lastId = 0;
};

}  // namespace tandix
