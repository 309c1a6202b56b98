#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace tandix {

/// Socket connections of the outer framing, each over one WebSocket, on a network thread of their own: that thread
/// answers the server's pings and gives up on a server that stops pinging, whether or not frames run. A host
/// outside loopback is reached only over TLS with a verified certificate. Game code uses SocketIoClient.
class EngineIoTransport {
public:
    using Id = std::uint64_t;

    struct Happening {
        enum class Kind { Opened, Message, Closed };

        Id id = 0;
        Kind kind = Kind::Closed;
        std::string text;  // Message: an inner packet; Closed: why, for the log
    };

    /// Largest frame taken from a server, in bytes; a larger one is dropped unread, and the connection stays.
    static constexpr std::size_t MaxFrameBytes = 8 << 20;

    EngineIoTransport();
    ~EngineIoTransport();

    /// `url` is http or https with the path of the socket endpoint and any query of the caller's; the transport
    /// adds the framing's own parameters. `cookie`, when not empty, is the Cookie header of the upgrade request.
    /// Every connection, even one that is refused, ends with one Closed.
    Id Open(const std::string& url, float connectTimeoutSeconds, const std::string& cookie = {});
    /// An inner packet, sent once the connection has opened; dropped after it closed.
    void Send(Id id, std::string packet);
    /// Ends the connection; its Closed still comes.
    void Close(Id id);

    /// What happened since the last call, in order. Main thread.
    std::vector<Happening> Take();
    /// Blocks until something has happened that Take has not handed over, or for at most that long.
    void WaitForHappening(float maxSeconds);

private:
    struct Network;
    std::unique_ptr<Network> _network;
    Id _lastId = 0;
};

}  // namespace tandix
