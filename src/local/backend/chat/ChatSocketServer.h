#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "local/backend/frame/ServerMessages.h"

namespace tandix::backend {

class ChatRooms;

/// The chat's socket endpoint: the outer framing with its pings, and the namespace "/tandixchat" with the events
/// "update_chat" and "join_chat", over WebSockets that the HTTP server hands over. It has a thread of its own, so a
/// slow backend request never stalls a ping, and the rooms have another: there a member's message is checked, the
/// messages that came meanwhile are saved together, and each is answered once it is saved. A peer that breaks the
/// framing, sends a frame larger than MaxPayloadBytes, speaks before it joined or stops answering pings is
/// disconnected, as the protocol says: after the close frame, what the peer still sends is read away and dropped, for a
/// few megabytes and seconds at most, so that the close frame reaches it rather than a reset.
///
/// The chat keeps a budget of its own, apart from the HTTP server's: at most MaxConnections sockets in all, at most
/// MaxConnectionsPerAddress from one address (more are refused with 403), and at most MaxConnectionsPerPlayer under
/// one player's credential (a further one ends that player's oldest, so that a game coming back is never shut out).
/// A socket whose credential proves no player can never join: at most MaxStrangers of those are open at once. A
/// socket that has not joined the namespace is closed once its join is refused, or at the join deadline.
/// A peer that does not read what it is sent is dropped once MaxQueuedBytes wait for it. A member sends at most
/// TextBurst messages at once and then `textsPerSecond` (more are refused, and their sockets are then read no quicker
/// than the allowance refills); and at most MaxLargeFrames frames of more than LargeFrameBytes are read at a time, the
/// others waiting their turn, so that the server's memory stays bounded however many peers send their largest frames
/// at once.
class ChatSocketServer {
public:
    static constexpr std::size_t MaxPayloadBytes = 1000000;
    static constexpr std::size_t MaxConnections = 512;
    static constexpr std::size_t MaxConnectionsPerAddress = 64;
    static constexpr std::size_t MaxConnectionsPerPlayer = 4;
    static constexpr std::size_t MaxStrangers = MaxConnections / 8;
    static constexpr std::size_t MaxQueuedBytes = 4 << 20;
    static constexpr double TextBurst = 20;
    static constexpr std::size_t LargeFrameBytes = 64 * 1024;
    static constexpr int MaxLargeFrames = 16;

    /// The player whose session the upgrade request's credential proves, or nothing when it proves none.
    using Identify = std::function<std::optional<std::string>(std::string_view credential)>;

    struct Timing {
        int pingInterval = 25000;    // milliseconds
        int pingTimeout = 20000;     // milliseconds
        int connectTimeout = 45000;  // milliseconds for a namespace to be joined
        int tickInterval = 1000;     // milliseconds between the rooms' ticks
        double textsPerSecond = 2;   // of one member's messages, once their burst is spent
    };

    ChatSocketServer(ChatRooms& rooms, Identify identify);
    ChatSocketServer(ChatRooms& rooms, Identify identify, Timing timing);
    /// Closes every connection and waits for the thread.
    ~ChatSocketServer();

    /// The answer to a request for the endpoint's path: a hand-over to this server when it asks for a WebSocket
    /// with the framing's version 4, and otherwise the framing's own refusal (status 400, a JSON code and message).
    /// The credential is the session cookie that the game's HTTP calls carry; the socket may join only as its player.
    ServerResponse Answer(const ServerRequest& request);

    int ConnectionCount() const;

private:
    struct Network;
    Identify _identify;
    std::unique_ptr<Network> _network;
};

}  // namespace tandix::backend
