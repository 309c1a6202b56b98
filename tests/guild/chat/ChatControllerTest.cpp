/*
 * Tests the chat client against a running server: delivery and acknowledgement, reconnection, a
 * refused handshake, calls made while not connected, and gifts. The fixture puts Ann and Bob in
 * one team kept in memory and starts a server over it. Clients come from Member(), and the arrival
 * of the first history is the sign that one is in the room. The teams outlive a single server,
 * which lets the history survive a restart.
 */
#include "guild/chat/ChatController.h"

#include "guild/chat/ChatClientTest.h"

namespace tandix {
namespace {

class ChatControllerTest : public ChatClientTest {
protected:
    ChatControllerTest() {
        teams.Add("team", "ann");
        teams.Add("team", "bob");
        server.emplace(teams);
        // Comes after the server is made, since its port is not known earlier.
        ServeAt(server->Port());
    }

    // Declared before the server, which works on it by reference and so has to be destroyed first.
    backend::MemoryChatTeams teams;
    std::optional<ChatServerFixture> server;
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
    // A few more frames give a doubled message the chance to show up before the exact comparison.
    StepFrames(10);
    EXPECT_THAT(heard["ann"].Texts(), testing::ElementsAre("hello team & friends"));
    EXPECT_THAT(heard["bob"].Texts(), testing::ElementsAre("hello team & friends"));
    ASSERT_EQ(ann.GetChatHistory().size(), 1u);
    EXPECT_EQ(ann.GetChatHistory()[0].messageDto->sentTimestamp, TestEpoch);
    EXPECT_EQ(ann.GetChatHistory()[0].messageDto->senderName, "name of ann") << "the team's name for her";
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

    // Read before the server goes, because its successor must listen on the same port: the
    // clients' host setting is not changed.
    const int port = server->Port();
    server.reset();
    ASSERT_TRUE(Until([&] { return heard["ann"].disconnects == 1 && heard["bob"].disconnects == 1; }));
    EXPECT_FALSE(ann.IsConnectedToChatServer());
    // Losing the connection empties the client's own history, so what it holds later came from the
    // new server.
    EXPECT_TRUE(ann.GetChatHistory().empty());
    StepSeconds(2);  // an attempt or two fails while it is down
    server.emplace(teams, port);

    // The second history marks the return to the room. The longer limit leaves space for the
    // pauses between attempts.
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
    // "one" appears a single time: after the reconnection it came back as history, not as a new
    // message.
    EXPECT_THAT(heard["ann"].Texts(), testing::ElementsAre("one", "two"));
}

TEST_F(ChatControllerTest, ARefusedHandshakeIsAnErrorAndIsNotTriedAgain) {
    ChatController& eve = Member("eve");
    // Eve was not added to the team, so the server turns her away.
    eve.ConnectToChatServer("team", "eve", "Eve", 1, 0);
    ASSERT_TRUE(Until([&] { return heard["eve"].errors == 1; }));
    // Leaves time for another attempt, so that the zero below means something.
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
    // The condition cannot hold, so this simply runs frames for 0.3 seconds, in which a second
    // connection or history would show.
    Until([] { return false; }, 0.3f);
    EXPECT_EQ(heard["ann"].connects, 1);
    EXPECT_EQ(heard["ann"].histories.size(), 1u);

    ann.DisconnectFromChatServer();
    EXPECT_EQ(heard["ann"].disconnects, 1);
    // Long enough for an attempt to reconnect to appear, if the client made one.
    StepSeconds(8);
    EXPECT_EQ(heard["ann"].attempts, 0) << "a disconnect asked for is not undone";
}

// Gifts come from the server's own announcements here, as simulated mates' do.
TEST_F(ChatControllerTest, AGiftIsRaisedEachTimeItIsReadAndAFaultyListenerLosesOnlyItsMessage) {
    ChatController& ann = Member("ann");
    Connect(ann, "ann");
    ASSERT_TRUE(Until([&] { return heard["ann"].histories.size() == 1; }));
    // Empty ids and a repeated id are mixed on purpose: the client raises all four and leaves it
    // to its listeners to sort out repeats.
    for (const char* id : {"", "gift-1", "", "gift-1"}) {
        SendHelpMessageDTO gift;
        gift.senderId = "bob", gift.userId = "ann";
        gift.waitingHelp.helpId = id;
        server->Rooms().Announce("team", Type::SendHelp, gift);
    }
    ASSERT_TRUE(Until([&] { return heard["ann"].gifts.size() == 4; }));
    Until([] { return false; }, 0.3f);
    EXPECT_THAT(heard["ann"].gifts, testing::ElementsAre("", "gift-1", "", "gift-1"));

    // A listener that throws ends the handling of that one message; the connection and the next message are fine.
    ann.OnChatMessageReceive.Add({Unowned, [](Type type, const BaseChatMessageDTO& record) {
                                      if (type == Type::UpdateChat &&
                                          static_cast<const UpdateChatMessageDTO&>(record).message == "boom")
                                          throw std::runtime_error("a listener's fault");
                                  }});
    // The throwing listener was added after the recording one, so "boom" is still recorded before
    // the exception. That is why two texts are awaited below.
    Say(ann, "ann", "boom");
    Say(ann, "ann", "after");
    ASSERT_TRUE(Until([&] { return heard["ann"].Texts().size() == 2; }));
    EXPECT_TRUE(ann.IsConnectedToChatServer());
    EXPECT_EQ(heard["ann"].Texts().back(), "after");
}

}  // namespace
}  // namespace tandix
