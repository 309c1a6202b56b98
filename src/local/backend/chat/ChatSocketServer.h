#pragma once

#include <memory>

#include "local/backend/frame/ServerMessages.h"

namespace tandix::backend {

class ChatRooms;

/// The chat's socket endpoint: the outer framing with its pings, and the namespace "/tandixchat" with the events
/// "update_chat" and "join_chat", over WebSockets that the HTTP server hands over. It has a thread of its own, so a
/// slow backend request never stalls a ping. A peer that breaks the framing, sends a frame larger than
/// MaxPayloadBytes, speaks before it joined or stops answering pings is disconnected, as the protocol says.
class ChatSocketServer {
public:
    static constexpr std::size_t MaxPayloadBytes = 1000000;
    static constexpr std::size_t MaxConnections = 512;

    struct Timing {
        int pingInterval = 25000;    // milliseconds
        int pingTimeout = 20000;     // milliseconds
        int connectTimeout = 45000;  // milliseconds for a namespace to be joined
        int tickInterval = 1000;     // milliseconds between the rooms' ticks
    };

    explicit ChatSocketServer(ChatRooms& rooms);
    ChatSocketServer(ChatRooms& rooms, Timing timing);
    /// Closes every connection and waits for the thread.
    ~ChatSocketServer();

    /// The answer to a request for the endpoint's path: a hand-over to this server when it asks for a WebSocket
    /// with the framing's version 4, and otherwise the framing's own refusal (status 400, a JSON code and message).
    ServerResponse Answer(const ServerRequest& request);

    int ConnectionCount() const;

private:
    struct Network;
    std::unique_ptr<Network> _network;
};

}  // namespace tandix::backend
