#include "guild/chat/ChatController.h"

#include <gmock/gmock.h>
#include <chrono>
#include <thread>

#include "local/backend/chat/ChatRooms.h"
#include "local/backend/chat/ChatSocketServer.h"
#include "local/backend/chat/MemoryChatTeams.h"
#include "local/backend/frame/HttpServer.h"
#include "platform/net/Http.h"
#include "platform/runtime/Scenes.h"
#include "platform/storage/Settings.h"
#include "player/network/wire/ChatRecords.h"
#include "support/EngineTest.h"

namespace tandix {
namespace {

using backend::ChatRole;
using Type = ChatMessageTypes;

constexpr std::string_view Key = "0123456789abcdefFEDCBA98";
constexpr std::string_view Iv = "iv-bytes";

// The chat's server on a port of its own, as the backend serves it, over teams kept in memory.
class ChatServerFixture {
public:
    explicit ChatServerFixture(backend::MemoryChatTeams& teams, int port = 0)
        : _rooms(teams, {std::string(Key), std::string(Iv), [] { return static_cast<int>(TestEpoch); }, 3}),
          _socket(_rooms, {.pingInterval = 300, .pingTimeout = 300, .connectTimeout = 2000, .tickInterval = 100000}),
          _http(port) {
        _http.Start([this](const backend::ServerRequest& request) -> std::optional<backend::ServerResponse> {
            if (request.target.path == chat::Path) return _socket.Answer(request);
            return backend::ServerResponse::Text(404, "Not found");
        });
    }

    int Port() const { return _http.Port(); }
    backend::ChatRooms& Rooms() { return _rooms; }

private:
    backend::ChatRooms _rooms;
    backend::ChatSocketServer _socket;
    backend::HttpServer _http;
};

// What one member's game heard.
struct Heard {
    int connects = 0, disconnects = 0, errors = 0, reconnects = 0, attempts = 0, gifts = 0;
    std::vector<std::vector<ChatMessageDTO>> histories;
    std::vector<std::pair<Type, std::string>> messages;  // with the text of a type 4

    std::vector<std::string> Texts() const {
        std::vector<std::string> texts;
        for (const auto& [type, text] : messages) {
            if (type == Type::UpdateChat) texts.push_back(text);
        }
        return texts;
    }
};

class ChatControllerTest : public EngineTest {
protected:
    ChatControllerTest() {
        teams.Add("team", "ann");
        teams.Add("team", "bob");
        server.emplace(teams);
        Settings::Set("chatCipherKey", std::string(Key));
        Settings::Set("chatCipherIv", std::string(Iv));
        Settings::Set("chatHost", "http://127.0.0.1:" + std::to_string(server->Port()));
    }

    ChatController& Member(const std::string& userId) {
        ChatController& chat = Scenes::Root().Spawn<ChatController>(userId);
        Heard& heard = this->heard[userId];
        chat.OnConnectToChatServer.Add({Unowned, [&heard] { ++heard.connects; }});
        chat.OnDisconnectFromChatServer.Add({Unowned, [&heard] { ++heard.disconnects; }});
        chat.OnErrorOccurInChatServer.Add({Unowned, [&heard] { ++heard.errors; }});
        chat.OnReconnectToChatServer.Add({Unowned, [&heard] { ++heard.reconnects; }});
        chat.OnReconnectAttemptToChatServer.Add({Unowned, [&heard] { ++heard.attempts; }});
        chat.OnSendHelpMessageReceive.Add({Unowned, [&heard] { ++heard.gifts; }});
        chat.OnChatHistoryReceive.Add({Unowned, [&heard](const std::vector<ChatMessageDTO>& history, int) {
                                           heard.histories.push_back(history);
                                       }});
        chat.OnChatMessageReceive.Add({Unowned, [&heard](Type type, const BaseChatMessageDTO& record) {
                                           std::string text;
                                           if (type == Type::UpdateChat)
                                               text = Url::FormUnescape(
                                                   static_cast<const UpdateChatMessageDTO&>(record).message);
                                           heard.messages.emplace_back(type, text);
                                       }});
        return chat;
    }

    void Connect(ChatController& chat, const std::string& userId) {
        chat.ConnectToChatServer("team", userId, "Nick " + userId, 20, 300);
    }

    // Runs frames until it holds, for at most that many real seconds.
    bool Until(const std::function<bool()>& condition, float seconds = 10) {
        const auto end = std::chrono::steady_clock::now() + std::chrono::duration<float>(seconds);
        while (!condition()) {
            if (std::chrono::steady_clock::now() > end) return false;
            Http::WaitForLoopback();
            StepFrames(1);
            std::this_thread::sleep_for(std::chrono::milliseconds(2));
        }
        return true;
    }

    void Say(ChatController& chat, const std::string& userId, const std::string& text) {
        UpdateChatMessageDTO message;
        message.senderId = userId;
        message.message = Url::FormEscape(text);
        chat.SendTextMessageToChatServer(Type::UpdateChat, message);
    }

    backend::MemoryChatTeams teams;
    std::optional<ChatServerFixture> server;
    std::map<std::string, Heard> heard;
};

TEST_F(ChatControllerTest, TwoMembersTalkAndEachSeesItsOwnTextOnlyThroughTheAcknowledgement) {
    ChatController& ann = Member("ann");
    ChatController& bob = Member("bob");
    Connect(ann, "ann");
    Connect(bob, "bob");
    ASSERT_TRUE(Until([&] { return heard["ann"].histories.size() == 1 && heard["bob"].histories.size() == 1; }));
    EXPECT_TRUE(ann.IsConnectedToChatServer());

    Say(ann, "ann", "hello team & friends");
    ASSERT_TRUE(Until([&] { return !heard["bob"].Texts().empty() && !heard["ann"].Texts().empty(); }));
    StepFrames(10);
    EXPECT_THAT(heard["ann"].Texts(), testing::ElementsAre("hello team & friends"));
    EXPECT_THAT(heard["bob"].Texts(), testing::ElementsAre("hello team & friends"));
    ASSERT_EQ(ann.GetChatHistory().size(), 1u);
    EXPECT_EQ(ann.GetChatHistory()[0].messageDto->sentTimestamp, TestEpoch);
    EXPECT_EQ(ann.GetChatHistory()[0].messageDto->senderName, "Nick ann");
    EXPECT_EQ(heard["ann"].connects, 1);
}

TEST_F(ChatControllerTest, AfterTheServerRestartsBothReconnectAndTheHistoryIsWholeAndNotDoubled) {
    ChatController& ann = Member("ann");
    ChatController& bob = Member("bob");
    Connect(ann, "ann");
    Connect(bob, "bob");
    ASSERT_TRUE(Until([&] { return heard["ann"].histories.size() == 1 && heard["bob"].histories.size() == 1; }));
    Say(ann, "ann", "one");
    ASSERT_TRUE(Until([&] { return heard["bob"].Texts().size() == 1; }));

    const int port = server->Port();
    server.reset();
    ASSERT_TRUE(Until([&] { return heard["ann"].disconnects == 1 && heard["bob"].disconnects == 1; }));
    EXPECT_FALSE(ann.IsConnectedToChatServer());
    EXPECT_TRUE(ann.GetChatHistory().empty());
    StepSeconds(2);  // an attempt or two fails while it is down
    server.emplace(teams, port);

    ASSERT_TRUE(Until([&] { return heard["ann"].histories.size() == 2 && heard["bob"].histories.size() == 2; }, 30));
    EXPECT_EQ(heard["ann"].reconnects, 1);
    EXPECT_GE(heard["ann"].attempts, 1);
    for (const char* user : {"ann", "bob"}) {
        const auto& history = heard[user].histories.back();
        ASSERT_EQ(history.size(), 1u) << user;
        EXPECT_EQ(static_cast<const UpdateChatMessageDTO&>(*history[0].messageDto).message, "one");
    }
    Say(bob, "bob", "two");
    ASSERT_TRUE(Until([&] { return heard["ann"].Texts().size() == 2; }));
    EXPECT_THAT(heard["ann"].Texts(), testing::ElementsAre("one", "two"));
}

TEST_F(ChatControllerTest, ARefusedHandshakeIsAnErrorAndIsNotTriedAgain) {
    ChatController& eve = Member("eve");
    eve.ConnectToChatServer("team", "eve", "Eve", 1, 0);
    ASSERT_TRUE(Until([&] { return heard["eve"].errors == 1; }));
    StepSeconds(10);
    EXPECT_EQ(heard["eve"].attempts, 0);
    EXPECT_EQ(heard["eve"].connects, 0);
    EXPECT_FALSE(eve.IsConnectedToChatServer());
}

TEST_F(ChatControllerTest, SendingOrLeavingWhileNotConnectedDoesNothing) {
    ChatController& ann = Member("ann");
    Say(ann, "ann", "into the void");
    ann.DisconnectFromChatServer();
    Connect(ann, "ann");
    ann.DisconnectFromChatServer();  // still opening: nothing to close
    ASSERT_TRUE(Until([&] { return heard["ann"].histories.size() == 1; }));
    Connect(ann, "ann");  // open already, even for another room
    ann.ConnectToChatServer("elsewhere", "ann", "Nick ann", 1, 1);
    Until([] { return false; }, 0.3f);
    EXPECT_EQ(heard["ann"].connects, 1);
    EXPECT_EQ(heard["ann"].histories.size(), 1u);

    ann.DisconnectFromChatServer();
    EXPECT_EQ(heard["ann"].disconnects, 1);
    StepSeconds(8);
    EXPECT_EQ(heard["ann"].attempts, 0) << "a disconnect asked for is not undone";
}

}  // namespace
}  // namespace tandix
