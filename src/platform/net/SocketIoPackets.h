#pragma once

// The two framings of a socket connection, as text: the outer one that keeps the connection alive and the inner one
// that carries named events in namespaces. Pure functions, for the client and the local server alike; any thread.

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "platform/json/Value.h"

namespace tandix {

/// The outer packet: one WebSocket text frame each.
struct EngineIoPacket {
    enum class Type : char {
        Open = '0',
        Close = '1',
        Ping = '2',
        Pong = '3',
        Message = '4',
        Upgrade = '5',
        Noop = '6'
    };

    Type type = Type::Message;
    std::string data;

    std::string Encode() const;
    /// Nothing for an empty frame or an unknown type.
    static std::optional<EngineIoPacket> Decode(std::string_view frame);
};

/// What the server tells in its Open packet.
struct EngineIoHandshake {
    std::string sid;
    int pingInterval = 25000;  // milliseconds between the server's pings
    int pingTimeout = 20000;   // milliseconds the other side waits for a ping or a pong before it gives up
    int maxPayload = 1000000;  // bytes of one frame

    std::string Encode() const;
    /// Nothing unless it is an object with a non-empty sid and positive times.
    static std::optional<EngineIoHandshake> Decode(std::string_view json);
};

/// The inner packet, carried as the data of an outer Message.
struct SocketIoPacket {
    /// The two binary types are recognised so that they can be refused: nothing here sends attachments.
    enum class Type {
        Connect = 0,
        Disconnect = 1,
        Event = 2,
        Ack = 3,
        ConnectError = 4,
        BinaryEvent = 5,
        BinaryAck = 6
    };

    static constexpr std::uint64_t MaxId = (std::uint64_t{1} << 53) - 1;  // what a peer's numbers can hold exactly

    Type type = Type::Event;
    std::string nameSpace = "/";
    std::optional<std::uint64_t> id;  // asks for an acknowledgement (Event), or answers one (Ack)
    std::optional<json::Value> data;  // Event: [name, arguments...]; Ack: [arguments...]; Connect: an object

    std::string Encode() const;
    /// Nothing when the text breaks the format: an unknown type, a namespace not starting with "/", an id too
    /// large, JSON that does not parse, or data of the wrong shape for the type (an Event without a name in front,
    /// an Ack that is not a list, a Disconnect with data, a Connect with data that is not an object).
    static std::optional<SocketIoPacket> Decode(std::string_view text);

    static SocketIoPacket MakeEvent(std::string nameSpace, std::string_view name, const json::Value& arguments,
                                    std::optional<std::uint64_t> id = std::nullopt);
    static SocketIoPacket MakeAck(std::string nameSpace, std::uint64_t id, json::Value arguments);

    /// For an Event: its name, and its arguments after the name.
    std::string EventName() const;
    json::Value EventArguments() const;
};

}  // namespace tandix
