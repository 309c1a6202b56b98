#include <gmock/gmock.h>
#include <atomic>
#include <limits>

#include "guild/chat/ChatClientTest.h"
#include "local/backend/LocalBackendFixture.h"
#include "local/backend/StoreReceipt.h"
#include "player/network/wire/ProductCatalogue.h"
#include "player/network/wire/ProductTypes.h"

namespace tandix {
namespace {

using json::Value;

// The chat of the real backend, over its own team tables: teams made through the endpoints, games' chat clients.
class BackendChatTest : public WithLocalBackend<ChatClientTest> {
protected:
    BackendChatTest() : WithLocalBackend("chat.db") { Settings::Set("chatHost", server->BaseUrl()); }

    Player SignUp(const std::string& name) { return SignUpPlaying(name, 30); }
    /// A game's chat, with the player's own session.
    ChatController& Member(const std::string& name, const Player& player) {
        ChatController& chat = ChatClientTest::Member(name);
        chat.SetSessionToken(player.token);
        return chat;
    }

    /// Pays for the premium pass through the store's receipt, as the game does; answers until when it runs.
    int BuyPremium(const Player& player, const std::string& orderId) {
        EXPECT_EQ(Code(Call(player, "/battlePass/getBattlePassEvent")), ReturnCodes::OK);
        backend::StoreReceipt receipt{orderId, FindStoreProduct(ProductTypes::BattlePass)->GetAppropriateProductId(),
                                      ""};
        receipt.signature = receipt.SignatureUnder(Settings::GetString(backend::StoreReceipt::KeySetting));
        const Value paid = Call(player, "/payment/verifyPayment",
                                Value::Object({{"productType", ToString(ProductTypes::BattlePass)},
                                               {"productId", receipt.productId},
                                               {"receiptData", crypto::ToBase64(json::Write(receipt))}}));
        EXPECT_EQ(Code(paid), ReturnCodes::OK) << json::Write(paid);
        const Value informed = Call(player, "/battlePass/informBattlePassPurchase");
        EXPECT_EQ(Code(informed), ReturnCodes::OK) << json::Write(informed);
        return informed["battlePassData"]["endTimestamp"].AsInt();
    }
    /// An open team of that name, led by the player; its id.
    std::string CreateTeam(const Player& leader, const std::string& name) {
        const Value created = Call(leader, "/guild/createGuild",
                                   Value::Object({{"guildName", name},
                                                  {"guildDescription", ""},
                                                  {"countryCode", "us"},
                                                  {"minLevelRequirement", 0},
                                                  {"badgeId", 3},
                                                  {"status", 1}}));
        EXPECT_EQ(Code(created), ReturnCodes::OK) << json::Write(created);
        return created["guildId"].AsText();
    }
    ReturnCodes ClaimGift(const Player& claimer, const Player& offerer) {
        return Code(Call(claimer, "/guild/claimGuildBattlePassHelp", Value::Object({{"sendUserId", offerer.userId}})));
    }
    static int Count(const Heard& heard, Type wanted) {
        return static_cast<int>(std::ranges::count(heard.messages, wanted, &std::pair<Type, std::string>::first));
    }
};

TEST_F(BackendChatTest, TheTeamsTablesDecideWhoTalksAndWhatGiftTravels) {
    const Player ann = SignUp("Ann"), bob = SignUp("Bob"), eve = SignUp("Eve");
    const std::string teamId = CreateTeam(ann, "Chatty Crew");
    ASSERT_FALSE(teamId.empty());
    ASSERT_EQ(Code(Call(bob, "/guild/joinGuild", Value::Object({{"guildId", teamId}}))), ReturnCodes::OK);

    ChatController& annChat = Member("ann", ann);
    ChatController& bobChat = Member("bob", bob);
    ChatController& eveChat = Member("eve", eve);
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

// A gift is offered by the chat server for a member whose premium pass the backend has on record, never on a game's
// word; the backend grants each mate one claim of it, and none once the pass is over or was never bought.
TEST_F(BackendChatTest, OnlyARunningPremiumPassOffersAGiftAndEachMateTakesItOnce) {
    Player ann = SignUp("Ann"), bob = SignUp("Bob"), eve = SignUp("Eve");
    const std::string teamId = CreateTeam(ann, "Gift Crew");
    ASSERT_FALSE(teamId.empty());
    for (const Player* mate : {&bob, &eve})
        ASSERT_EQ(Code(Call(*mate, "/guild/joinGuild", Value::Object({{"guildId", teamId}}))), ReturnCodes::OK);
    const int passEnd = BuyPremium(ann, "order-ann");
    ASSERT_GT(passEnd, now.load());

    ChatController& annChat = Member("ann", ann);
    ChatController& bobChat = Member("bob", bob);
    ChatController& eveChat = Member("eve", eve);
    // Bob and Eve are in the room before Ann comes, so both hear her offer as it is made: the server takes
    // connections in the order it reads them, not in the order the games opened them.
    bobChat.ConnectToChatServer(teamId, bob.userId, "Bob", 30, 0);
    eveChat.ConnectToChatServer(teamId, eve.userId, "Eve", 30, 0);
    ASSERT_TRUE(Until([&] { return heard["bob"].histories.size() == 1 && heard["eve"].histories.size() == 1; }));
    annChat.ConnectToChatServer(teamId, ann.userId, "Ann", 30, 0);
    ASSERT_TRUE(Until([&] {
        return Count(heard["bob"], Type::SendBattlePassHelp) == 1 && Count(heard["eve"], Type::SendBattlePassHelp) == 1;
    }));

    // Eve never bought the pass: coming online offers nothing, and a gift of her own making is not passed on.
    SendBattlePassHelpMessageDTO forged;
    forged.senderId = eve.userId;
    forged.battlePassEndTimestamp = passEnd;
    eveChat.SendTextMessageToChatServer(Type::SendBattlePassHelp, forged);
    ClaimBattlePassHelpMessageDTO fromEve;
    fromEve.senderId = bob.userId;
    fromEve.userId = eve.userId;
    fromEve.battlePassEndTimestamp = passEnd;
    bobChat.SendTextMessageToChatServer(Type::ClaimBattlePassHelp, fromEve);
    EXPECT_EQ(ClaimGift(bob, eve), ReturnCodes::InvalidGuildMember);

    // Bob takes Ann's gift once, from the backend and in the chat.
    EXPECT_EQ(ClaimGift(bob, ann), ReturnCodes::OK);
    EXPECT_EQ(ClaimGift(bob, ann), ReturnCodes::AlreadyClaimed);
    ClaimBattlePassHelpMessageDTO fromAnn = fromEve;
    fromAnn.userId = ann.userId;
    bobChat.SendTextMessageToChatServer(Type::ClaimBattlePassHelp, fromAnn);
    bobChat.SendTextMessageToChatServer(Type::ClaimBattlePassHelp, fromAnn);
    ASSERT_TRUE(Until([&] { return Count(heard["ann"], Type::ClaimBattlePassHelp) == 1; }));
    Until([] { return false; }, 0.3f);
    EXPECT_EQ(Count(heard["ann"], Type::ClaimBattlePassHelp), 1) << "one claim of Ann's gift, none of Eve's";
    EXPECT_EQ(Count(heard["bob"], Type::SendBattlePassHelp), 1) << "Eve offered nothing";
    EXPECT_EQ(Count(heard["eve"], Type::SendBattlePassHelp), 1);

    // Once the pass is over, coming back offers nothing and the backend grants nothing.
    annChat.DisconnectFromChatServer();
    now = passEnd + 1;
    for (Player* player : {&ann, &eve})
        player->token = Identity(identity::TokenPath, {.session = player->session}).token;
    annChat.SetSessionToken(ann.token);  // as the game's controller refreshes it
    EXPECT_EQ(ClaimGift(eve, ann), ReturnCodes::InvalidGuildMember);
    annChat.ConnectToChatServer(teamId, ann.userId, "Ann", 30, 0);
    ASSERT_TRUE(Until([&] { return heard["ann"].histories.size() == 2; }));
    Until([] { return false; }, 0.3f);
    EXPECT_EQ(Count(heard["bob"], Type::SendBattlePassHelp), 1);
}

// Past the last second that the wire's 32-bit stamps hold, a text is stamped with that second rather than wrapped round
// to before 1970, which would sort it before the whole history.
TEST_F(BackendChatTest, TextsAreStampedWithTheLastSecondTheWireHoldsAfter2038) {
    now = std::int64_t{std::numeric_limits<int>::max()} + 3600;
    const Player ann = SignUp("Ann"), bob = SignUp("Bob");
    const std::string teamId = CreateTeam(ann, "Late Crew");
    ASSERT_FALSE(teamId.empty());
    ASSERT_EQ(Code(Call(bob, "/guild/joinGuild", Value::Object({{"guildId", teamId}}))), ReturnCodes::OK);

    ChatController& annChat = Member("ann", ann);
    ChatController& bobChat = Member("bob", bob);
    std::vector<int> stamps;
    bobChat.OnChatMessageReceive.Add({Unowned, [&stamps](Type type, const BaseChatMessageDTO& record) {
                                          if (type == Type::UpdateChat) stamps.push_back(record.sentTimestamp);
                                      }});
    annChat.ConnectToChatServer(teamId, ann.userId, "Ann", 30, 0);
    bobChat.ConnectToChatServer(teamId, bob.userId, "Bob", 30, 0);
    ASSERT_TRUE(Until([&] { return heard["ann"].histories.size() == 1 && heard["bob"].histories.size() == 1; }));
    UpdateChatMessageDTO text;
    text.senderId = ann.userId;
    text.message = "late";
    annChat.SendTextMessageToChatServer(Type::UpdateChat, text);
    ASSERT_TRUE(Until([&] { return !stamps.empty(); }));
    EXPECT_THAT(stamps, testing::ElementsAre(std::numeric_limits<int>::max()));
}

}  // namespace
}  // namespace tandix
