#include <gmock/gmock.h>
#include <atomic>

#include "guild/chat/ChatClientTest.h"
#include "local/backend/LocalBackendFixture.h"

namespace tandix {
namespace {

using json::Value;

// The chat of the real backend, over its own team tables: teams made through the endpoints, games' chat clients.
class BackendChatTest : public WithLocalBackend<ChatClientTest> {
protected:
    BackendChatTest() : WithLocalBackend("chat.db") { Settings::Set("chatHost", server->BaseUrl()); }

    Player SignUp(const std::string& name) { return SignUpPlaying(name, 30); }
};

TEST_F(BackendChatTest, TheTeamsTablesDecideWhoTalksAndWhatGiftTravels) {
    const Player ann = SignUp("Ann"), bob = SignUp("Bob"), eve = SignUp("Eve");
    const Value created = Call(ann, "/guild/createGuild",
                               Value::Object({{"guildName", "Chatty Crew"},
                                              {"guildDescription", ""},
                                              {"countryCode", "us"},
                                              {"minLevelRequirement", 0},
                                              {"badgeId", 3},
                                              {"status", 1}}));
    ASSERT_EQ(Code(created), ReturnCodes::OK) << json::Write(created);
    const std::string teamId = created["guildId"].AsText();
    ASSERT_EQ(Code(Call(bob, "/guild/joinGuild", Value::Object({{"guildId", teamId}}))), ReturnCodes::OK);

    ChatController& annChat = Member("ann");
    ChatController& bobChat = Member("bob");
    ChatController& eveChat = Member("eve");
    annChat.ConnectToChatServer(teamId, ann.userId, "Ann", 30, 0);
    bobChat.ConnectToChatServer(teamId, bob.userId, "Bob", 30, 0);
    eveChat.ConnectToChatServer(teamId, eve.userId, "Eve", 30, 0);
    ASSERT_TRUE(Until([&] {
        return heard["ann"].histories.size() == 1 && heard["bob"].histories.size() == 1 && heard["eve"].errors == 1;
    }));
    EXPECT_FALSE(eveChat.IsConnectedToChatServer());

    // Bob asks; Ann gives through the backend and forwards what it answered, then tries a gift of her own making.
    ASSERT_EQ(Code(Call(bob, "/guild/requestGuildHelp")), ReturnCodes::OK);
    RequestHelpMessageDTO request;
    request.senderId = bob.userId;
    request.totalCount = request.remainingCount = 5;
    bobChat.SendTextMessageToChatServer(Type::RequestHelp, request);
    const Value sent =
        Call(ann, "/guild/sendGuildHelp", Value::Object({{"requestUserId", bob.userId}, {"remainingHelpCount", 4}}));
    ASSERT_EQ(Code(sent), ReturnCodes::OK);
    SendHelpMessageDTO gift;
    gift.senderId = ann.userId;
    gift.userId = bob.userId;
    json::ReadInto(sent["waitingHelp"], gift.waitingHelp);
    SendHelpMessageDTO forged = gift;
    forged.waitingHelp.helpId += "-again";
    annChat.SendTextMessageToChatServer(Type::SendHelp, forged);
    annChat.SendTextMessageToChatServer(Type::SendHelp, gift);
    annChat.SendTextMessageToChatServer(Type::SendHelp, gift);

    // Bob, a plain member, tries to remove Ann: the server does not pass it on.
    KickGuildMemberMessageDTO kick;
    kick.senderId = bob.userId;
    kick.kickUserId = ann.userId;
    bobChat.SendTextMessageToChatServer(Type::KickFromGuild, kick);
    UpdateChatMessageDTO text;
    text.senderId = bob.userId;
    text.message = "done";
    bobChat.SendTextMessageToChatServer(Type::UpdateChat, text);

    // Two sockets: what each sent reaches the other in no fixed order.
    ASSERT_TRUE(Until([&] { return heard["ann"].Texts().size() == 1 && !heard["bob"].gifts.empty(); }));
    Until([] { return false; }, 0.3f);
    EXPECT_THAT(heard["bob"].gifts, testing::ElementsAre(gift.waitingHelp.helpId));
    std::vector<Type> annHeard;
    for (const auto& [type, message] : heard["ann"].messages) {
        if (type != Type::WelcomeChat && type != Type::JoinChat) annHeard.push_back(type);
    }
    EXPECT_THAT(annHeard, testing::UnorderedElementsAre(Type::RequestHelp, Type::SendHelp, Type::UpdateChat))
        << "one gift, no kick";
    EXPECT_TRUE(annChat.IsConnectedToChatServer());
}

}  // namespace
}  // namespace tandix
