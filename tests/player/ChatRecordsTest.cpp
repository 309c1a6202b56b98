/*
 * Checks the chat wire format against an outside reference, the openssl command line tool, and
 * covers how records and acknowledgements are read back. A record is wrapped as JSON text inside
 * an envelope, which is then sealed with triple DES in CBC mode and base64. Reading runs the other
 * way, through Unseal and then ReadRecord.
 */
#include "player/network/wire/ChatRecords.h"

#include <gtest/gtest.h>
#include <cstdio>
#include <fstream>

#include "platform/crypto/Crypto.h"
#include "platform/net/Url.h"
#include "platform/runtime/Application.h"
#include "platform/storage/Settings.h"
#include "support/EngineTest.h"

namespace tandix {
namespace {

using Type = ChatMessageTypes;

// Runs `openssl enc` on the text, in the direction given by `flags`.
std::string OpenSsl(const std::string& flags, const std::string& input, std::string_view key, std::string_view iv) {
    TemporaryFolder folder;
    const auto path = folder.Path() / "input";
    // The stream is a temporary that closes at the end of this statement, so the text is on disk
    // before openssl reads it. A file also spares the text from shell quoting.
    std::ofstream(path, std::ios::binary) << input;
    const std::string command = "openssl enc -des-ede3-cbc " + flags + " -K " + crypto::ToHex(key) + " -iv " +
                                crypto::ToHex(iv) + " -in " + path.string() + " 2>&1";
    std::string output;
    FILE* pipe = popen(command.c_str(), "r");
    // An int tells EOF apart from a byte of 0xFF. If popen failed, the loop is skipped and the
    // check below reports it.
    for (int c; pipe && (c = fgetc(pipe)) != EOF;) output += static_cast<char>(c);
    EXPECT_TRUE(pipe && pclose(pipe) == 0) << output;
    return output;
}

TEST(ChatRecordsTest, TheEnvelopeIsWhatTheOpenSslToolMakesOfItWithTheShippedKey) {
    // The overlay path does not exist, so the values come from the shipped settings alone.
    const json::Value settings =
        Settings::LoadOverlaid(Application::AssetFolder() / "settings.json", "/nonexistent/settings.json");
    const std::string key = settings["chatCipherKey"].AsText();
    const std::string iv = settings["chatCipherIv"].AsText();
    // Triple DES takes three 8-byte keys, and CBC an initial vector of one 8-byte block.
    ASSERT_EQ(key.size(), 24u);
    ASSERT_EQ(iv.size(), 8u);

    UpdateChatMessageDTO text;
    text.senderId = "ann";
    text.message = Url::FormEscape("two words, ünïcode & \"quotes\"");
    const ChatMessageWrapperDTO envelope = chat::Wrap(Type::UpdateChat, text);
    const std::string sealed = chat::Seal(envelope, key, iv).value();

    const std::string plain = json::Write(envelope);
    // With -A openssl writes the base64 on one line, as Seal does; otherwise its line breaks would
    // make the texts differ.
    EXPECT_EQ(sealed, OpenSsl("-base64 -A", plain, key, iv));
    EXPECT_EQ(OpenSsl("-d -base64 -A", sealed, key, iv), plain);
    EXPECT_NE(plain.find(R"(\"message\":\"two+words%2C+%C3%BCn%C3%AFcode+%26+%22quotes%22\")"), std::string::npos)
        << "the record travels as a JSON text inside the envelope: " << plain;

    const auto opened = chat::Unseal(sealed, key, iv);
    ASSERT_TRUE(opened);
    const auto record = chat::ReadRecord(*opened);
    EXPECT_EQ(Url::FormUnescape(static_cast<UpdateChatMessageDTO&>(*record).message),
              "two words, ünïcode & \"quotes\"");
    // This key has the right length, so it is refused for its content and not its size.
    EXPECT_FALSE(chat::Unseal(sealed, "another key of 24 bytes!", iv));
    EXPECT_FALSE(chat::Unseal("bm90IGEgY2lwaGVy", key, iv));
}

TEST(ChatRecordsTest, AReservedOrUnknownTypeReadsAsABareRecord) {
    // Whatever the data holds, even what is no record at all.
    for (const int type : {13, 21, 99, 0}) {
        for (const char* data : {R"({"senderId":"x","message":"hi","kickUserId":"y"})", "not json", "[1]", ""}) {
            const auto record = chat::ReadRecord({static_cast<Type>(type), data});
            ASSERT_TRUE(record) << type << " " << data;
            EXPECT_EQ(record->senderId, "") << type;
            // Through a reference to a polymorphic base, typeid gives the type of the actual
            // object, so a derived record would fail here.
            const BaseChatMessageDTO& read = *record;
            EXPECT_EQ(typeid(read), typeid(BaseChatMessageDTO)) << type;
        }
    }
    // A known type is stricter: data that cannot be parsed gives no record at all.
    EXPECT_EQ(chat::ReadRecord({Type::UpdateChat, "not json"}), nullptr);
    const auto help = chat::ReadRecord({Type::UpdateSagaMapHelp, R"({"sentTimestamp":77,"helpedMembers":["a"]})"});
    EXPECT_EQ(help->sentTimestamp, 77);
    EXPECT_EQ(static_cast<UpdateHelpMessageDTO&>(*help).helpedMembers, std::vector<std::string>{"a"});
    // The first and last occurrence coincide, so the key is not written a second time.
    EXPECT_EQ(json::Write(json::ToValue(*help)).find("sentTimestamp"),
              json::Write(json::ToValue(*help)).rfind("sentTimestamp"))
        << "the key travels once";
}

TEST(ChatRecordsTest, AnAcknowledgementNamesItsCodeByNameOrByNumber) {
    struct Case {
        json::Value value;
        std::optional<ReturnCodes> expected;
    };
    // A code may come as a number, as its name or as digits in a text. Null, an empty text and 0.5
    // must give nothing: cut down to 0, they would pass for OK.
    const std::vector<Case> cases = {
        {"OK", ReturnCodes::OK},
        {0, ReturnCodes::OK},
        {"0", ReturnCodes::OK},
        {142, ReturnCodes::AlreadyJoinedChatRoom},
        {"AlreadyJoinedChatRoom", ReturnCodes::AlreadyJoinedChatRoom},
        {"142", ReturnCodes::AlreadyJoinedChatRoom},
        {"Nonsense", std::nullopt},
        {"", std::nullopt},
        {12345, std::nullopt},
        {json::Value(), std::nullopt},
        {true, std::nullopt},
        {0.5, std::nullopt},
    };
    for (const Case& ack : cases) EXPECT_EQ(chat::ReadAckCode(ack.value), ack.expected) << json::Write(ack.value);
}

}  // namespace
}  // namespace tandix
