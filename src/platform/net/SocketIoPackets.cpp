/*
 * Writes and reads two nested text framings, each led by a type digit; an outer Message carries a
 * whole inner packet as its data. Decoding returns nothing at the first breach of the format, so a
 * decoded inner packet has data that fits its type. Encoding checks nothing, so code that fills in
 * a packet itself must keep to that shape.
 */
#include "platform/net/SocketIoPackets.h"

namespace tandix {
namespace {

// MaxId, 9007199254740991, has 16 digits. Longer runs are refused before std::stoull, which throws
// on overflow; a 16-digit number above MaxId is caught after it.
constexpr int MaxIdDigits = 16;

bool IsDigit(char c) {
    return c >= '0' && c <= '9';
}

bool HasValidData(const SocketIoPacket& packet) {
    using Type = SocketIoPacket::Type;
    const std::optional<json::Value>& data = packet.data;
    switch (packet.type) {
        case Type::Connect: return !data || data->IsObject();
        case Type::Disconnect: return !data;
        case Type::ConnectError: return data && (data->IsObject() || data->IsText());
        case Type::Event:
        // The name must be present and be text, so an empty list is refused here, while an Ack may
        // carry one.
        case Type::BinaryEvent: return data && data->IsArray() && data->Size() > 0 && data->At(0).IsText();
        case Type::Ack:
        case Type::BinaryAck: return data && data->IsArray();
    }
    return false;
}

}  // namespace

std::string EngineIoPacket::Encode() const {
    // The enumerators are the digit characters themselves, so a Message with data "2" becomes
    // "42".
    return static_cast<char>(type) + data;
}

std::optional<EngineIoPacket> EngineIoPacket::Decode(std::string_view frame) {
    // The range check comes before the cast, so the cast yields only named types.
    if (frame.empty() || frame[0] < '0' || frame[0] > '6') return std::nullopt;
    return EngineIoPacket{static_cast<Type>(frame[0]), std::string(frame.substr(1))};
}

std::string EngineIoHandshake::Encode() const {
    return json::Write(json::Value::Object({{"sid", sid},
                                            {"upgrades", json::Value::Array()},
                                            {"pingInterval", pingInterval},
                                            {"pingTimeout", pingTimeout},
                                            {"maxPayload", maxPayload}}));
}

std::optional<EngineIoHandshake> EngineIoHandshake::Decode(std::string_view text) {
    const std::optional<json::Value> value = json::Parse(text);
    if (!value || !value->IsObject()) return std::nullopt;
    EngineIoHandshake handshake;
    handshake.sid = (*value)["sid"].AsText();
    // The default already in the struct is passed as the fallback value.
    handshake.pingInterval = (*value)["pingInterval"].AsInt(handshake.pingInterval);
    handshake.pingTimeout = (*value)["pingTimeout"].AsInt(handshake.pingTimeout);
    handshake.maxPayload = (*value)["maxPayload"].AsInt(handshake.maxPayload);
    if (handshake.sid.empty() || handshake.pingInterval <= 0 || handshake.pingTimeout <= 0) return std::nullopt;
    return handshake;
}

std::string SocketIoPacket::Encode() const {
    std::string text(1, static_cast<char>('0' + static_cast<int>(type)));
    // The comma marks where the namespace ends. An Event in "/chat" with id 7 and data ["hi"]
    // becomes 2/chat,7["hi"], and in "/" it is 27["hi"].
    if (nameSpace != "/") text += nameSpace + ",";
    if (id) text += std::to_string(*id);
    if (data) text += json::Write(*data);
    return text;
}

std::optional<SocketIoPacket> SocketIoPacket::Decode(std::string_view text) {
    if (text.empty() || text[0] < '0' || text[0] > '6') return std::nullopt;
    SocketIoPacket packet;
    packet.type = static_cast<Type>(text[0] - '0');
    std::size_t at = 1;

    if (packet.type == Type::BinaryEvent || packet.type == Type::BinaryAck) {
        // Binary types carry a count of attachments before a dash, as in "52-[...]". The count
        // must be there and be digits, but its value is not kept.
        const std::size_t dash = text.find('-', at);
        if (dash == std::string_view::npos || dash == at) return std::nullopt;
        for (std::size_t i = at; i < dash; ++i) {
            if (!IsDigit(text[i])) return std::nullopt;
        }
        at = dash + 1;
    }

    if (at < text.size() && text[at] == '/') {
        const std::size_t comma = text.find(',', at);
        // Without a comma the rest of the text is the namespace, as in "1/chat".
        const std::size_t end = comma == std::string_view::npos ? text.size() : comma;
        packet.nameSpace = std::string(text.substr(at, end - at));
        at = comma == std::string_view::npos ? end : end + 1;
    }

    const std::size_t digitsFrom = at;
    while (at < text.size() && IsDigit(text[at])) ++at;
    // No digits leaves id unset, which differs from id 0: only a set id asks for an
    // acknowledgement.
    if (at > digitsFrom) {
        if (at - digitsFrom > MaxIdDigits) return std::nullopt;
        const std::uint64_t id = std::stoull(std::string(text.substr(digitsFrom, at - digitsFrom)));
        if (id > MaxId) return std::nullopt;
        packet.id = id;
    }

    // With no text left data stays unset, and HasValidData decides whether the type allows that.
    if (at < text.size()) {
        packet.data = json::Parse(text.substr(at));
        if (!packet.data) return std::nullopt;
    }
    if (!HasValidData(packet)) return std::nullopt;
    return packet;
}

SocketIoPacket SocketIoPacket::MakeEvent(std::string nameSpace, std::string_view name, const json::Value& arguments,
                                         std::optional<std::uint64_t> id) {
    // The name goes in front of the arguments: "move" with [1, 2] becomes ["move", 1, 2].
    // EventName and EventArguments take the two apart again.
    json::Value data = json::Value::Array({json::Value(name)});
    for (const json::Value& argument : arguments.Items()) data.Add(argument);
    return {Type::Event, std::move(nameSpace), id, std::move(data)};
}

SocketIoPacket SocketIoPacket::MakeAck(std::string nameSpace, std::uint64_t id, json::Value arguments) {
    return {Type::Ack, std::move(nameSpace), id, std::move(arguments)};
}

std::string SocketIoPacket::EventName() const {
    return data && data->IsArray() && data->Size() > 0 ? data->At(0).AsText() : std::string();
}

json::Value SocketIoPacket::EventArguments() const {
    json::Value arguments = json::Value::Array();
    // A packet that did not come from Decode may lack data; it then yields an empty list.
    if (!data || !data->IsArray()) return arguments;
    for (std::size_t i = 1; i < data->Size(); ++i) arguments.Add(data->At(i));
    return arguments;
}

}  // namespace tandix
