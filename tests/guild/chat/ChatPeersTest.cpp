/*
 * Runs the chat client and server against Node scripts that speak the same protocol, one direction
 * at a time. A server script prints its port as its first line, which the test must read before it
 * can point a client at it. What each member hears is gathered in heard under the member's name,
 * and the tests wait with Until for those records to change before they check them. The client
 * script instead runs to its end, and its exit status and printed text are the result.
 */
#include <gmock/gmock.h>

#include "guild/chat/ChatClientTest.h"
#include "guild/chat/NodePeer.h"

namespace tandix {
namespace {

using testing::ElementsAre;

class ChatPeersTest : public ChatClientTest {
protected:
    // GTEST_SKIP in SetUp returns from it and keeps the test body from running, so no Node process
    // is started when TANDIX_PEERS is unset.
    void SetUp() override {
        if (!NodePeer::IsWanted()) GTEST_SKIP() << "run by CTest, once Peers.install has installed the peers";
    }
};

TEST_F(ChatPeersTest, OurClientTalksToTheRegistrysServerAndRaisesTheWelcomesGiftWithEachWelcomeWhateverItSends) {
    NodePeer peer({"tests/peers/real-server.mjs", std::string(Key), std::string(Iv)});
    const std::string line = peer.ReadLine();
    ASSERT_TRUE(line.starts_with("PORT ")) << line;
    // "PORT " is five characters long, so "PORT 8123" leaves "8123". The check above also catches
    // the empty line that ReadLine gives when the script ended without printing.
    ServeAt(std::stoi(line.substr(5)));

    ChatController& ann = Member("ann");
    ann.ConnectToChatServer("team", "ann", "Ann", 7, 70);
    ASSERT_TRUE(Until([&] { return heard["ann"].histories.size() == 1; }));
    EXPECT_THAT(heard["ann"].gifts, ElementsAre("gift-1"));
    ASSERT_EQ(ann.GetChatHistory().size(), 1u) << "the gift is raised, not kept";
    // Raised with every welcome that shows it: whoever credits it keeps each help id once.
    const auto raisedOncePerWelcome = [&] {
        return heard["ann"].gifts == std::vector<std::string>(heard["ann"].histories.size(), "gift-1");
    };

    const auto history = [&] { return heard["ann"].histories.size(); };
    for (const char* text : {"ack as text", "ack refused", "ack bare", "plain"}) Say(ann, "ann", text);
    ASSERT_TRUE(Until([&] { return heard["ann"].Texts().size() == 2; }));
    // The condition never holds, so this only lets 0.3 s pass: an echo of a refused or bare
    // message that came late would then show up as a third text.
    Until([] { return false; }, 0.3f);
    EXPECT_THAT(heard["ann"].Texts(), ElementsAre("ack as text", "plain"));

    // Each of these ends the connection; the client comes back, and hears the welcome's gift again.
    std::size_t expected = history();
    // The count is read again after each round, because every broken connection should bring
    // exactly one more welcome than the round before.
    for (const char* trouble : {"drop me", "send garbage"}) {
        Say(ann, "ann", trouble);
        ASSERT_TRUE(Until([&] { return history() == expected + 1; }, 30)) << trouble;
        expected = history();
        EXPECT_TRUE(ann.IsConnectedToChatServer()) << trouble;
    }
    EXPECT_EQ(heard["ann"].reconnects, 2);
    EXPECT_TRUE(raisedOncePerWelcome());

    // A frame larger than the game takes is dropped unread, and the connection goes on.
    Say(ann, "ann", "send huge");
    Until([] { return false; }, 1);
    Say(ann, "ann", "after huge");
    ASSERT_TRUE(Until([&] { return testing::Value(heard["ann"].Texts(), testing::Contains("after huge")); }, 30));
    // Unchanged counts of reconnects and histories show that "after huge" came over the same
    // connection, not over one opened again in the meantime.
    EXPECT_EQ(heard["ann"].reconnects, 2);
    EXPECT_EQ(history(), expected);
    EXPECT_TRUE(ann.IsConnectedToChatServer());

    ann.JoinToChatServer("team", "ann", "Ann");
    ASSERT_TRUE(Until([&] { return heard["ann"].joins == 1; }));
    EXPECT_TRUE(raisedOncePerWelcome());
}

TEST_F(ChatPeersTest, OverTlsTheClientTalksOnlyToAServerWhoseCertificateItTrusts) {
    const std::string certificate = folder.Path() / "server.pem", privateKey = folder.Path() / "server.key";
    // The address is an IP, so the certificate has to name it as an IP in subjectAltName; -nodes
    // leaves the key without a passphrase, which the server script could not be asked for.
    const std::string make =
        "openssl req -x509 -newkey rsa:2048 -nodes -days 2 -subj /CN=127.0.0.1 -addext "
        "subjectAltName=IP:127.0.0.1 -keyout " +
        privateKey + " -out " + certificate + " 2>/dev/null";
    ASSERT_EQ(std::system(make.c_str()), 0);
    NodePeer peer({"tests/peers/real-server.mjs", std::string(Key), std::string(Iv), certificate, privateKey});
    const std::string line = peer.ReadLine();
    ASSERT_TRUE(line.starts_with("PORT ")) << line;
    const std::string host = "https://127.0.0.1:" + line.substr(5);
    Settings::Set("chatHost", host);

    // A certificate nobody vouches for is no server at all.
    ChatController& doubtful = Member("doubtful");
    doubtful.ConnectToChatServer("team", "ann", "Ann", 1, 1);
    ASSERT_TRUE(Until([&] { return heard["doubtful"].errors >= 2; }, 20));
    EXPECT_EQ(heard["doubtful"].connects, 0);
    EXPECT_TRUE(heard["doubtful"].histories.empty());

    // Once the system trusts it, the same server is reached, and the chat goes on as over a plain connection.
    RestartEngine();
    heard.clear();
    Settings::Set("chatCipherKey", std::string(Key));
    Settings::Set("chatCipherIv", std::string(Iv));
    Settings::Set("chatHost", host);
    // The variable must be in place before the client opens its connection, since OpenSSL takes
    // its default trusted certificates from there.
    ASSERT_EQ(setenv("SSL_CERT_FILE", certificate.c_str(), 1), 0);
    ChatController& trusting = Member("trusting");
    trusting.ConnectToChatServer("team", "ann", "Ann", 1, 1);
    // The result is kept rather than asserted at once: a failed ASSERT leaves the test, and the
    // variable would stay set for the tests that follow in this process.
    const bool connected = Until([&] { return heard["trusting"].histories.size() == 1; });
    unsetenv("SSL_CERT_FILE");
    ASSERT_TRUE(connected);
    EXPECT_THAT(heard["trusting"].gifts, ElementsAre("gift-1"));
}

TEST_F(ChatPeersTest, TheRegistrysClientTalksToOurServerAndBadPeersAreAnsweredAsTheProtocolSays) {
    backend::MemoryChatTeams teams;
    for (const char* user : {"ann", "bob"}) teams.Add("team", user);
    ChatServerFixture server(teams);
    const std::string url = "http://127.0.0.1:" + std::to_string(server.Port());

    NodePeer peer({"tests/peers/real-client.mjs", url, std::string(Key), std::string(Iv)});
    std::string printed;
    // Finish reads until the script closes its output and only then collects the exit status, so
    // printed is complete and can serve as the failure message.
    EXPECT_EQ(peer.Finish(printed), 0) << printed;
    EXPECT_THAT(printed, testing::HasSubstr("all passed"));
}

}  // namespace
}  // namespace tandix
