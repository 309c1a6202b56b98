/*
 * Checks the text form of Socket.IO packets and of the Engine.IO packets that carry them. One
 * table lists packets with the parts they must decode into, and most of these are encoded again
 * and compared with the source text. A second list holds texts that must give no packet at all.
 * The last checks peel off the Engine.IO layer and read the handshake that sets the ping times.
 */
#include "platform/net/SocketIoPackets.h"

#include <gtest/gtest.h>

namespace tandix {
namespace {

using Type = SocketIoPacket::Type;

TEST(SocketIoPacketsTest, PacketsReadAsTheirPeersWriteThemAndWriteBackTheSame) {
    struct Case {
        std::string text;
        Type type;
        std::string nameSpace;
        // Optional, because an id of 0 is a real id and differs from having none.
        std::optional<std::uint64_t> id;
        std::string data;  // as JSON, empty for none
    };
    // A text is a type digit, a namespace closed by a comma, an id and JSON, with all but the
    // digit optional. So 2/tandixchat,12["update_chat","YQ=="] is an event with id 12. Without a
    // namespace the packet belongs to "/".
    const std::vector<Case> cases = {
        {"0", Type::Connect, "/", {}, ""},
        {"0/tandixchat,", Type::Connect, "/tandixchat", {}, ""},
        {R"(0/tandixchat,{"sid":"abc"})", Type::Connect, "/tandixchat", {}, R"({"sid":"abc"})"},
        {"1/tandixchat,", Type::Disconnect, "/tandixchat", {}, ""},
        {R"(2["hello",1,"two"])", Type::Event, "/", {}, R"(["hello",1,"two"])"},
        {R"(2/tandixchat,12["update_chat","YQ=="])", Type::Event, "/tandixchat", 12, R"(["update_chat","YQ=="])"},
        {R"(3/tandixchat,12[0,"YQ=="])", Type::Ack, "/tandixchat", 12, R"([0,"YQ=="])"},
        {"3/tandixchat,0[]", Type::Ack, "/tandixchat", 0, "[]"},
        {R"(4/tandixchat,{"message":"Invalid namespace"})",
         Type::ConnectError,
         "/tandixchat",
         {},
         R"({"message":"Invalid namespace"})"},
        {R"(51-["a",{"_placeholder":true,"num":0}])",
         Type::BinaryEvent,
         "/",
         {},
         R"(["a",{"_placeholder":true,"num":0}])"},
    };
    for (const Case& expected : cases) {
        const std::optional<SocketIoPacket> packet = SocketIoPacket::Decode(expected.text);
        // Stops the test here on failure, because the lines below dereference the packet.
        ASSERT_TRUE(packet) << expected.text;
        EXPECT_EQ(packet->type, expected.type) << expected.text;
        EXPECT_EQ(packet->nameSpace, expected.nameSpace) << expected.text;
        EXPECT_EQ(packet->id, expected.id) << expected.text;
        // The data is compared as written JSON, so the table has to use the compact form that
        // json::Write produces.
        EXPECT_EQ(packet->data ? json::Write(*packet->data) : "", expected.data) << expected.text;
        // Binary events are checked for reading alone. In "51-" the 5 is the type and the 1 counts
        // the attachments.
        if (expected.type != Type::BinaryEvent) EXPECT_EQ(packet->Encode(), expected.text);
    }
    const SocketIoPacket event = *SocketIoPacket::Decode(R"(2/tandixchat,["update_chat","YQ==",3])");
    // The first array element is the event's name, and the rest are its arguments.
    EXPECT_EQ(event.EventName(), "update_chat");
    EXPECT_EQ(json::Write(event.EventArguments()), R"(["YQ==",3])");
}

TEST(SocketIoPacketsTest, WhatBreaksTheFormatIsRefusedNotGuessed) {
    // An event needs an array that starts with a string, an acknowledgement needs an array, a
    // connect takes an object and a disconnect takes no data. The two long ids would fit 64 bits,
    // yet they are refused for their size. The last text ends in a zero byte, which must count as
    // trailing data.
    for (const std::string& text : std::vector<std::string>{
             "",
             "7",
             "x",
             "2",
             "2[]",
             "2[1]",
             "2{}",
             "2/tandixchat,[not json",
             "3/tandixchat,1{}",
             "1/tandixchat,[]",
             "0/tandixchat,[1]",
             "4/tandixchat,",
             "2/tandixchat,99999999999999999[\"a\"]",
             "2/tandixchat,1234567890123456789[\"a\"]",
             "5-[\"a\"]",
             "5x-[\"a\"]",
             "2tandixchat,[\"a\"]",
             std::string("2[\"a\"]") + std::string(1, '\0'),
         }) {
        EXPECT_FALSE(SocketIoPacket::Decode(text)) << text;
    }
    EXPECT_FALSE(EngineIoPacket::Decode(""));
    EXPECT_FALSE(EngineIoPacket::Decode("7"));
    // The leading 4 is the Engine.IO type, and what remains is a complete Socket.IO packet.
    EXPECT_EQ(EngineIoPacket::Decode("40/x,")->data, "0/x,");
    // A session id may not be empty, nor may the ping interval be zero.
    EXPECT_FALSE(EngineIoHandshake::Decode(R"({"sid":"","pingInterval":1,"pingTimeout":1})"));
    EXPECT_FALSE(EngineIoHandshake::Decode(R"({"sid":"a","pingInterval":0,"pingTimeout":1})"));
    EXPECT_FALSE(EngineIoHandshake::Decode("[]"));
    // Fields that the handshake does not use, such as "upgrades", do no harm.
    const auto handshake =
        EngineIoHandshake::Decode(R"({"sid":"a","upgrades":[],"pingInterval":300,"pingTimeout":200,"maxPayload":5})");
    ASSERT_TRUE(handshake);
    EXPECT_EQ(handshake->pingInterval, 300);
    EXPECT_EQ(handshake->pingTimeout, 200);
}

}  // namespace
}  // namespace tandix
