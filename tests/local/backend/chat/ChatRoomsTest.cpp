/*
 * Drives the chat rooms directly, without sockets: the test fills the teams by hand, fake peers
 * collect what is delivered to them, and the clock is an integer that the test moves. Records
 * travel enciphered both ways, so a test seals one, hands it to the rooms for a peer, and opens
 * what the acknowledgement and the other peers got. The rooms check a message against the teams,
 * so a test changes the teams first and then sends the message that tells of it. Peers keep what
 * they heard until it is taken, so joins are drained before a step is judged.
 */
#include "local/backend/chat/ChatRooms.h"

#include <limits>
#include <set>

#include <gmock/gmock.h>

#include "local/backend/chat/MemoryChatTeams.h"
#include "platform/crypto/Crypto.h"

namespace tandix::backend {
namespace {

using Type = ChatMessageTypes;
using testing::ElementsAre;
using testing::IsEmpty;

// Triple DES takes a key of 24 bytes and, in CBC mode, an initialization vector as long as its
// block of 8 bytes. With other lengths Encipher would have no result to dereference.
constexpr std::string_view Key = "0123456789abcdefFEDCBA98";
constexpr std::string_view Iv = "iv-bytes";
constexpr int Start = 1767614400;

// Enciphers a bare text, as each handshake value is sent. Some tests also use it to put a
// hand-written envelope, or something that is no envelope, in front of the rooms.
std::string Encipher(std::string_view text) {
    return crypto::ToBase64(*crypto::Encrypt(crypto::Algorithm::TripleDesCbc, text, Key, Iv));
}

struct Received {
    Type type{};
    json::Value record;
};

// Undoes both layers: the cipher gives an envelope, and the envelope's data is itself JSON text
// that needs a second parse. An unreadable cipher is reported with EXPECT, since ASSERT cannot be
// used in a function that returns a value, and gives an empty result.
Received Open(const std::string& cipher) {
    const auto envelope = chat::Unseal(cipher, Key, Iv);
    EXPECT_TRUE(envelope) << cipher;
    if (!envelope) return {};
    return {envelope->messageType, json::Parse(envelope->messageData).value_or(json::Value())};
}

// Keeps the cipher texts just as they were delivered, so a test can compare them with an
// acknowledgement byte for byte or measure their size, and opens them only when asked.
class FakePeer : public ChatPeer {
public:
    void Deliver(const std::string& cipherText) override { delivered.push_back(cipherText); }

    // Empties the peer as it reads, so the next call gives only what came since. Calling it
    // without using the result is how a test discards earlier messages.
    std::vector<Received> Take() {
        std::vector<Received> messages;
        for (const std::string& cipher : delivered) messages.push_back(Open(cipher));
        delivered.clear();
        return messages;
    }
    // Goes through Take and therefore drains the peer as well: the records behind these types
    // cannot be read afterwards.
    std::vector<Type> TakeTypes() {
        std::vector<Type> types;
        for (const Received& message : Take()) types.push_back(message.type);
        return types;
    }

    std::vector<std::string> delivered;
};

class ChatRoomsTest : public testing::Test {
protected:
    // One member for each rank plus bob, and eve in a team of her own. Being a member of one team
    // must not open the room of another.
    ChatRoomsTest() {
        teams.Add("team", "leader", ChatRole::Leader);
        teams.Add("team", "co", ChatRole::CoLeader);
        teams.Add("team", "ann");
        teams.Add("team", "bob", ChatRole::Member, false, 0, 12);
        teams.Add("other", "eve");
    }

    // The order of the pairs matters, because the handshake test picks fields by position: 0 is
    // the room, 1 the user, 2 the nickname. The nickname differs on purpose from the name the
    // teams hold, so a test can tell which of the two the server used.
    static Url::Parameters Query(const std::string& team, const std::string& user, int level = 12) {
        return {{"roomId", Encipher(team)},
                {"userId", Encipher(user)},
                {"nickname", Encipher("Nick " + user)},
                {"currentLevel", Encipher(std::to_string(level))},
                {"highScore", Encipher("345")}};
    }

    static ChatCredential SessionOf(const std::string& user) { return {ChatCredential::State::Valid, user}; }

    // Uses one peer for each user name, so a second connection of the same member needs a peer of
    // its own. The returned reference stays good while others join, since a map does not move its
    // elements.
    FakePeer& Join(const std::string& user, const std::string& team = "team") {
        FakePeer& peer = peers[user];
        EXPECT_EQ(rooms.Join(peer, Query(team, user), SessionOf(user)), ReturnCodes::OK);
        return peer;
    }

    // Seals the record as a game would and passes it in for that user's peer. The record is a
    // copy, so one request without a sender can be sent for several users in turn.
    template <class Record>
    ChatRooms::Ack Send(const std::string& user, Type type, Record record) {
        // A sender that is already set is left alone, which lets a test speak through one player's
        // peer in another's name.
        if (record.senderId.empty()) record.senderId = user;
        const auto cipher = chat::Seal(chat::Wrap(type, record), Key, Iv);
        return rooms.Receive(peers[user], json::Value::Array({*cipher}));
    }

    // Escapes the text before sending it, as the rooms keep it in escaped form. Letters and digits
    // do not grow by this, so their count is also the length that the rooms see.
    ChatRooms::Ack Say(const std::string& user, const std::string& text) {
        UpdateChatMessageDTO message;
        message.message = Url::FormEscape(text);
        return Send(user, Type::UpdateChat, message);
    }

    // Opens everything on the way, so a delivery that cannot be deciphered fails here even though
    // its content is discarded.
    void TakeAll() {
        for (auto& [name, peer] : peers) peer.Take();
    }

    // The teams and the clock's integer come before the rooms, because members are initialized in
    // the order of their declaration and the rooms are built from the teams.
    MemoryChatTeams teams;
    int now = Start;
    // The clock is a function that reads the field at each call, so a test moves the rooms' time
    // just by changing that field.
    ChatRooms rooms{teams, {std::string(Key), std::string(Iv), [this] { return now; }, 7}};
    std::map<std::string, FakePeer> peers;
};

TEST_F(ChatRoomsTest, AHandshakeMustNameAMemberInValuesEncipheredWithTheKey) {
    FakePeer peer;
    auto query = Query("team", "ann");
    EXPECT_EQ(rooms.Join(peer, {}, SessionOf("ann")), ReturnCodes::MissingChatConnectionQuery);
    // The socket speaks only for the player whose session its upgrade request carried.
    EXPECT_EQ(rooms.Join(peer, query, {}), ReturnCodes::MissingChatSecret);
    EXPECT_EQ(rooms.Join(peer, query, {ChatCredential::State::Invalid, {}}), ReturnCodes::InvalidChatSecret);
    // The query is a correct one for ann, but the session is bob's. Knowing how to encipher a name
    // is not enough to speak for its owner.
    EXPECT_EQ(rooms.Join(peer, query, SessionOf("bob")), ReturnCodes::InvalidChatUserId);
    // Here the session and the query agree, and it is the roster that says no.
    EXPECT_EQ(rooms.Join(peer, Query("team", "mallory"), SessionOf("mallory")), ReturnCodes::NotJoinedChatRoom);
    // Puts one value in place of the query's pair at that position.
    struct Case {
        std::size_t field;
        std::string value;
        ReturnCodes expected;
    };
    // An empty value counts as missing and an undecipherable one as invalid, each with the code of
    // its own field. The right name under another key is as bad as garbage, and a well enciphered
    // name that is not the session's is refused too. The room of the other team exists, but ann is
    // not in it.
    const std::vector<Case> cases = {
        {0, "", ReturnCodes::MissingChatRoomId},
        {0, "bm90IGVuY2lwaGVyZWQ=", ReturnCodes::InvalidChatRoomId},
        {1, "", ReturnCodes::MissingChatUserId},
        {1, "%%%", ReturnCodes::InvalidChatUserId},
        {1, crypto::ToBase64(*crypto::Encrypt(crypto::Algorithm::TripleDesCbc, "ann", "another key of 24 bytes!", Iv)),
         ReturnCodes::InvalidChatUserId},
        {2, "", ReturnCodes::MissingChatNickname},
        {1, Encipher("mallory"), ReturnCodes::InvalidChatUserId},
        {0, Encipher("other"), ReturnCodes::NotJoinedChatRoom},
    };
    for (const Case& fault : cases) {
        // A fresh copy for each case, so that one fault is tested at a time and the code can only
        // come from that field.
        auto broken = query;
        broken[fault.field].second = fault.value;
        EXPECT_EQ(rooms.Join(peer, broken, SessionOf("ann")), fault.expected) << fault.field << " " << fault.value;
    }
    // None of the refused handshakes left a trace: no welcome was sent, and nobody counts as
    // online.
    EXPECT_THAT(peer.delivered, IsEmpty());
    EXPECT_EQ(rooms.OnlineCount("team"), 0);
}

TEST_F(ChatRoomsTest, EveryConnectionIsWelcomedAndTheOthersHearOfANewMemberOnline) {
    FakePeer& ann = Join("ann");
    const auto welcome = ann.Take();
    ASSERT_EQ(welcome.size(), 1u);
    EXPECT_EQ(welcome[0].type, Type::WelcomeChat);
    // The count includes the one who is being welcomed, so the first member reads 1 and bob,
    // coming second, reads 2.
    EXPECT_EQ(welcome[0].record["onlineUserCount"].AsInt(), 1);
    EXPECT_TRUE(welcome[0].record["chatHistory"].IsArray());
    EXPECT_TRUE(welcome[0].record["helpHistory"].IsArray());

    FakePeer& bob = Join("bob");
    EXPECT_EQ(bob.Take().at(0).record["onlineUserCount"].AsInt(), 2);
    const auto joined = ann.Take();
    ASSERT_EQ(joined.size(), 1u);
    EXPECT_EQ(joined[0].type, Type::JoinChat);
    EXPECT_EQ(joined[0].record["userId"].AsText(), "bob");
    EXPECT_EQ(joined[0].record["currentLevel"].AsInt(), 12);

    // A second device of the same member is not a new member online.
    FakePeer second;
    // Joins through the rooms directly, since the helper would reuse bob's peer. The count stays
    // at 2 because it is one of members and not of connections.
    ASSERT_EQ(rooms.Join(second, Query("team", "bob"), SessionOf("bob")), ReturnCodes::OK);
    EXPECT_EQ(Open(second.delivered.at(0)).record["onlineUserCount"].AsInt(), 2);
    EXPECT_THAT(ann.Take(), IsEmpty());
    // Bob's first device is still connected, so ann hears nothing yet. Only when the last one goes
    // is he reported as gone.
    rooms.Leave(second);
    EXPECT_THAT(ann.Take(), IsEmpty());
    rooms.Leave(bob);
    EXPECT_THAT(ann.TakeTypes(), ElementsAre(Type::LeaveChat));
}

TEST_F(ChatRoomsTest, AMessageIsStampedAcknowledgedToItsSenderAndRelayedToTheOthersOnly) {
    Join("ann");
    Join("bob");
    TakeAll();
    // Moves the clock away from the time of the joins, so the stamp can be neither the joining
    // time nor the 5 that the sender claims below.
    now += 30;
    UpdateChatMessageDTO message;
    message.message = "hello+team";
    message.senderName = "Someone Else";
    message.sentTimestamp = 5;
    const ChatRooms::Ack ack = Send("ann", Type::UpdateChat, message);

    ASSERT_EQ(ack.code, ReturnCodes::OK);
    const Received stored = Open(ack.stored);
    EXPECT_EQ(stored.type, Type::UpdateChat);
    EXPECT_EQ(stored.record["sentTimestamp"].AsInt(), Start + 30);
    EXPECT_EQ(stored.record["senderName"].AsText(), "name of ann");
    // The text comes back in the escaped form in which it was sent. Turning the plus sign into a
    // space is left to the reader.
    EXPECT_EQ(stored.record["message"].AsText(), "hello+team");
    EXPECT_EQ(json::Write(ack.ToArguments().At(0)), "0");

    EXPECT_THAT(peers["ann"].delivered, IsEmpty());
    ASSERT_EQ(peers["bob"].delivered.size(), 1u);
    // The others get the same cipher text as the sender's acknowledgement, so both sides hold an
    // identical record with the server's stamp and name. The sender hears it through the
    // acknowledgement alone.
    EXPECT_EQ(peers["bob"].delivered[0], ack.stored);
}

TEST_F(ChatRoomsTest, AWelcomeHoldsTextsAndOpenRequestsAndOffersButNoGifts) {
    Join("ann");
    Join("bob");
    Say("ann", "first");
    // A request must be open in the teams before the chat may tell of it. The second call opens
    // the other kind, which has a message type of its own.
    teams.Ask("team", "bob", 5);
    teams.Ask("team", "ann", 5, true);
    RequestHelpMessageDTO request;
    request.totalCount = request.remainingCount = 5;
    ASSERT_EQ(Send("bob", Type::RequestHelp, request).code, ReturnCodes::OK);
    ASSERT_EQ(Send("ann", Type::RequestSagaMapHelp, request).code, ReturnCodes::OK);
    SendHelpMessageDTO gift;
    gift.userId = "bob";
    // Records the gift in the teams and gives back its description. The message must carry just
    // this one, as the rooms hold it against the record.
    gift.waitingHelp = teams.Give("ann", "bob");
    ASSERT_EQ(Send("ann", Type::SendHelp, gift).code, ReturnCodes::OK);
    SendBattlePassHelpMessageDTO offer;
    offer.senderId = "leader";
    offer.battlePassEndTimestamp = now + 3600;
    // An offer comes from the server's side, so it is announced to the team and not sent by a
    // peer, which would be refused.
    rooms.Announce("team", Type::SendBattlePassHelp, offer);
    JoinGuildMessageDTO joined;
    joined.guildMember.memberId = "ann";
    ASSERT_EQ(Send("ann", Type::JoinGuild, joined).code, ReturnCodes::OK);

    FakePeer& co = Join("co");
    const Received welcome = co.Take().at(0);
    std::vector<int> types;
    for (const json::Value& entry : welcome.record["chatHistory"].Items())
        types.push_back(entry["messageType"].AsInt());
    // Six records went out and four are in the history. The gift and the news of the joined member
    // are not listed.
    EXPECT_THAT(types, testing::UnorderedElementsAre(4, 16, 25, 19));
    for (const json::Value& entry : welcome.record["chatHistory"].Items()) {
        if (entry["messageType"].AsInt() != 16) continue;
        const json::Value state = json::Parse(entry["messageData"].AsText()).value();
        EXPECT_EQ(state["userId"].AsText(), "bob");
        // The gift is not stored as an entry but changes the request it answers: of the 5 asked
        // for, 4 remain, and ann is noted as a helper, so a second gift from her can be
        // recognized.
        EXPECT_EQ(state["remainingCount"].AsInt(), 4);
        EXPECT_EQ(json::Write(state["helpedMembers"]), R"(["ann"])");
    }
}

TEST_F(ChatRoomsTest, ARestartedServerStillHasTheRoomsPast) {
    Join("ann");
    Say("ann", "before the restart");
    teams.Ask("team", "ann", 5);
    RequestHelpMessageDTO request;
    Send("ann", Type::RequestHelp, request);

    // The new rooms share nothing with the first ones but the teams, so whatever bob finds in his
    // welcome must have been stored there.
    ChatRooms restarted{teams, {std::string(Key), std::string(Iv), [this] { return now; }, 7}};
    FakePeer bob;
    ASSERT_EQ(restarted.Join(bob, Query("team", "bob"), SessionOf("bob")), ReturnCodes::OK);
    const Received welcome = bob.Take().at(0);
    ASSERT_EQ(welcome.record["chatHistory"].Size(), 2u);
    const json::Value text = json::Parse(welcome.record["chatHistory"].At(0)["messageData"].AsText()).value();
    EXPECT_EQ(Url::FormUnescape(text["message"].AsText()), "before the restart");
    EXPECT_EQ(welcome.record["chatHistory"].At(1)["messageType"].AsInt(), 16);
}

TEST_F(ChatRoomsTest, WhatTheServerCannotCheckIsRefusedAndNotRelayed) {
    Join("ann");
    Join("bob");
    TakeAll();
    SendHelpMessageDTO gift;
    gift.userId = "bob";
    gift.waitingHelp = teams.Give("ann", "bob");
    // Each variant differs from the good gift in a single field, so the refusal can only be due to
    // that field.
    SendHelpMessageDTO forged = gift;
    forged.waitingHelp.helpId = "made-up";
    SendHelpMessageDTO toSelf = gift;
    toSelf.userId = "ann";
    UpdateChatMessageDTO asBob;
    asBob.senderId = "bob";
    asBob.message = "hi";
    UpdateChatMessageDTO empty;
    UpdateHelpMessageDTO state;
    ClaimBattlePassHelpMessageDTO claimNothing;
    claimNothing.userId = "leader";

    EXPECT_EQ(Send("ann", Type::UpdateChat, asBob).code, ReturnCodes::InvalidChatUserId);
    EXPECT_EQ(Send("ann", Type::UpdateChat, empty).code, ReturnCodes::InvalidChatMessageData);
    EXPECT_EQ(Send("ann", Type::SendHelp, forged).code, ReturnCodes::InvalidChatMessageData);
    EXPECT_EQ(Send("ann", Type::SendHelp, toSelf).code, ReturnCodes::InvalidChatUserId);
    // The good gift still passes after the forged attempts, so a refusal does not use it up.
    // Sending it does, and the same message is refused the second time.
    EXPECT_EQ(Send("ann", Type::SendHelp, gift).code, ReturnCodes::OK);
    EXPECT_EQ(Send("ann", Type::SendHelp, gift).code, ReturnCodes::InvalidChatMessageData) << "forwarded twice";
    EXPECT_EQ(Send("ann", Type::ClaimBattlePassHelp, claimNothing).code, ReturnCodes::InvalidChatMessageData);
    // The same record goes out under each type, as the refusal depends on the type alone. These
    // are told by the server, and a game that could send them could invent a member's coming or an
    // offer.
    for (const Type serverOnly : {Type::WelcomeChat, Type::JoinChat, Type::LeaveChat, Type::ApplyGuild,
                                  Type::RejectApplyGuild, Type::UpdateHelp, Type::SendBattlePassHelp,
                                  Type::UpdateBattlePassHelp, Type::UpdateSagaMapHelp, static_cast<Type>(21)}) {
        EXPECT_EQ(Send("ann", serverOnly, state).code, ReturnCodes::InvalidChatMessageType)
            << static_cast<int>(serverOnly);
    }

    // Hands over the arguments as they are, to test shapes that Send cannot produce.
    const auto raw = [&](json::Value arguments) { return rooms.Receive(peers["ann"], arguments).code; };
    EXPECT_EQ(raw(json::Value::Array()), ReturnCodes::MissingChatMessageData);
    // A number where the cipher text should be counts as missing, while a text that cannot be
    // opened counts as invalid.
    EXPECT_EQ(raw(json::Value::Array({42})), ReturnCodes::MissingChatMessageData);
    EXPECT_EQ(raw(json::Value::Array({"not base64 !"})), ReturnCodes::InvalidChatMessageData);
    EXPECT_EQ(raw(json::Value::Array({Encipher("not json")})), ReturnCodes::InvalidChatMessageData);
    // Cipher, envelope and type are all in order here. Only the data inside is wrong: it parses,
    // but to an array and not to a record.
    EXPECT_EQ(raw(json::Value::Array({Encipher(R"({"messageType":4,"messageData":"[1]"})")})),
              ReturnCodes::InvalidChatMessageData);
    // One byte past the limit. Escaping leaves this letter as it is, so the length is not changed
    // on the way.
    const std::string longText(ChatRooms::MaxTextBytes + 1, 'a');
    EXPECT_EQ(Say("ann", longText).code, ReturnCodes::InvalidChatMessageData);

    EXPECT_EQ(raw(json::Value::Array({Encipher("{}")})), ReturnCodes::MissingChatMessageType);
    FakePeer stranger;
    UpdateChatMessageDTO fromStranger;
    fromStranger.senderId = "ann";
    fromStranger.message = "hi";
    // A flawless message in ann's name, but its peer never joined. What decides is the connection
    // and not the name in the record.
    const auto sealed = chat::Seal(chat::Wrap(Type::UpdateChat, fromStranger), Key, Iv);
    EXPECT_EQ(rooms.Receive(stranger, json::Value::Array({*sealed})).code, ReturnCodes::NotJoinedChatRoom);
    EXPECT_EQ(Say("ann", "fine").code, ReturnCodes::OK);
    // Only the one good gift and the one good text reached bob.
    EXPECT_THAT(peers["bob"].TakeTypes(), ElementsAre(Type::SendHelp, Type::UpdateChat));
}

TEST_F(ChatRoomsTest, OnlyLeadersRuleTheTeam) {
    for (const char* user : {"leader", "co", "ann", "bob"}) Join(user);
    TakeAll();
    KickGuildMemberMessageDTO kick;
    kick.kickUserId = "bob";
    PromoteGuildMemberMessageDTO promote;
    promote.promoteUserId = "ann";
    DemoteGuildMemberMessageDTO demote;
    demote.demoteUserId = "co";
    UpdateGuildMessageDTO update;
    AcceptApplyGuildMessageDTO accept;
    accept.userId = "newcomer";

    // The sending is kept as a function, because it must run when its turn comes: some rows change
    // the teams just before they send.
    struct Case {
        std::string sender;
        std::function<ChatRooms::Ack()> send;
        ReturnCodes expected;
    };
    // The order of the rows matters. Promoting ann is refused as long as the teams still have her
    // as a member, and passes once her role is changed there. From then on she is a co-leader,
    // which the last row relies on.
    const std::vector<Case> cases = {
        {"ann", [&] { return Send("ann", Type::KickFromGuild, kick); }, ReturnCodes::InvalidChatUserId},
        {"ann", [&] { return Send("ann", Type::PromoteInGuild, promote); }, ReturnCodes::InvalidChatUserId},
        {"ann", [&] { return Send("ann", Type::DemoteInGuild, demote); }, ReturnCodes::InvalidChatUserId},
        {"ann", [&] { return Send("ann", Type::UpdateGuild, update); }, ReturnCodes::InvalidChatUserId},
        {"ann", [&] { return Send("ann", Type::AcceptApplyGuild, accept); }, ReturnCodes::InvalidChatUserId},
        {"co", [&] { return Send("co", Type::PromoteInGuild, promote); }, ReturnCodes::InvalidChatUserId},
        {"co", [&] { return Send("co", Type::DemoteInGuild, demote); }, ReturnCodes::InvalidChatUserId},
        {"co", [&] { return Send("co", Type::UpdateGuild, update); }, ReturnCodes::OK},
        {"co", [&] { return Send("co", Type::AcceptApplyGuild, accept); }, ReturnCodes::OK},
        // What the backend has not done is not told, even by the leader: their game changes the record first.
        {"leader", [&] { return Send("leader", Type::PromoteInGuild, promote); }, ReturnCodes::InvalidChatUserId},
        {"leader", [&] { return Send("leader", Type::DemoteInGuild, demote); }, ReturnCodes::InvalidChatUserId},
        {"leader", [&] { return Send("leader", Type::KickFromGuild, kick); }, ReturnCodes::InvalidChatUserId},
        {"leader",
         [&] {
             // Plays the backend's part: the role changes first, and the message that was refused
             // a few rows above is now true and is passed on.
             teams.SetRole("team", "ann", ChatRole::CoLeader);
             return Send("leader", Type::PromoteInGuild, promote);
         },
         ReturnCodes::OK},
        {"leader",
         [&] {
             teams.SetRole("team", "co", ChatRole::Member);
             return Send("leader", Type::DemoteInGuild, demote);
         },
         ReturnCodes::OK},
        // A co-leader may not put out the leader: the backend refused it, and the leader is still in the team.
        {"ann",
         [&] {
             KickGuildMemberMessageDTO kickLeader;
             kickLeader.kickUserId = "leader";
             return Send("ann", Type::KickFromGuild, kickLeader);
         },
         ReturnCodes::InvalidChatUserId},
    };
    for (const Case& attempt : cases) {
        EXPECT_EQ(attempt.send().code, attempt.expected) << attempt.sender;
        // Bob sends nothing in this test, so he hears each accepted message once. Taking them in
        // every round keeps the counts from adding up.
        const std::size_t heard = peers["bob"].Take().size();
        EXPECT_EQ(heard, attempt.expected == ReturnCodes::OK ? 1u : 0u) << attempt.sender;
    }
}

// The record is the backend's: who sent it, under what name and sticker, what the team's settings are and which
// requests are open. What only the game would say is replaced or refused, and nothing stored grows without bound.
TEST_F(ChatRoomsTest, WhatTheBackendKnowsIsTakenFromItAndEveryRecordIsBounded) {
    // These settings differ from the ones the leader sends below, so the relayed record shows
    // whose word was used.
    teams.SetTeam("team", {.description = "Friendly", .minLevelRequirement = 7, .status = 0});
    FakePeer& ann = Join("ann");
    FakePeer& leader = Join("leader");
    TakeAll();

    UpdateChatMessageDTO text;
    text.message = "hello";
    // Far more than a sticker's name needs. The teams know of no sticker for ann, so an empty one
    // is stored and the long text goes nowhere.
    text.stickerId = std::string(600000, 's');
    const ChatRooms::Ack said = Send("ann", Type::UpdateChat, text);
    ASSERT_EQ(said.code, ReturnCodes::OK);
    const Received stored = Open(said.stored);
    EXPECT_EQ(stored.record["senderName"].AsText(), "name of ann") << "not the handshake's nickname";
    EXPECT_EQ(stored.record["stickerId"].AsText(), "");

    JoinGuildMessageDTO madeUp;
    // A player can announce only their own joining. With ann's own id the message passes, but her
    // name is again taken from the teams and the 5000 letters are dropped.
    madeUp.guildMember.memberId = "ghost";
    EXPECT_EQ(Send("ann", Type::JoinGuild, madeUp).code, ReturnCodes::InvalidChatUserId);
    JoinGuildMessageDTO joined;
    joined.guildMember.memberId = "ann";
    joined.guildMember.nickname = std::string(5000, 'n');
    joined.guildMember.countryCode = std::string(5000, 'c');
    const ChatRooms::Ack join = Send("ann", Type::JoinGuild, joined);
    ASSERT_EQ(join.code, ReturnCodes::OK);
    EXPECT_EQ(Open(join.stored).record["guildMember"]["nickname"].AsText(), "name of ann");

    RequestHelpMessageDTO request;
    request.totalCount = request.remainingCount = 5;
    EXPECT_EQ(Send("ann", Type::RequestHelp, request).code, ReturnCodes::InvalidChatMessageData)
        << "the backend opened no request";
    // The request that was refused above passes once it is open. It opens one kind only, so the
    // same record under the other type is still refused.
    teams.Ask("team", "ann", 5);
    EXPECT_EQ(Send("ann", Type::RequestHelp, request).code, ReturnCodes::OK);
    EXPECT_EQ(Send("ann", Type::RequestSagaMapHelp, request).code, ReturnCodes::InvalidChatMessageData);

    UpdateGuildMessageDTO update;
    update.guildDescription = std::string(100000, 'd');
    update.minLevelRequirement = -5;
    const ChatRooms::Ack updated = Send("leader", Type::UpdateGuild, update);
    // The message is accepted although its fields are out of range, because it only says that
    // something changed. What is relayed are the team's settings as they stand.
    ASSERT_EQ(updated.code, ReturnCodes::OK);
    const Received told = Open(updated.stored);
    EXPECT_EQ(told.record["guildDescription"].AsText(), "Friendly");
    EXPECT_EQ(told.record["minLevelRequirement"].AsInt(), 7);
    EXPECT_EQ(told.record["status"].AsInt(), 0);

    ClaimBattlePassHelpMessageDTO claim;
    claim.userId = std::string(100000, 'u');
    EXPECT_EQ(Send("ann", Type::ClaimBattlePassHelp, claim).code, ReturnCodes::InvalidChatMessageData);
    // Three messages of ann's were accepted and reached the leader. The refused ones are absent,
    // and so is the leader's own update, which came back as an acknowledgement.
    EXPECT_THAT(leader.TakeTypes(), ElementsAre(Type::UpdateChat, Type::JoinGuild, Type::RequestHelp));
    ann.Take();
}

// A room full of the longest texts still welcomes within what a game takes, with the newest texts; each text is
// written alone as it comes, and a room saved whole before that still has its texts.
TEST_F(ChatRoomsTest, TheWelcomeIsBoundedAndTextsAreKeptOneByOne) {
    Join("ann");
    // A quotation mark grows to three characters when escaped, so a third of the limit in marks
    // fills the limit without passing it.
    const std::string longest = Url::FormEscape(std::string(ChatRooms::MaxTextBytes / 3, '"'));
    for (std::size_t i = 0; i < ChatRooms::MaxStoredTexts; ++i) {
        UpdateChatMessageDTO text;
        // The number replaces as many characters as it has digits, so the texts are equally long
        // and can still be told apart.
        text.message = std::to_string(i) + longest.substr(std::to_string(i).size());
        ASSERT_EQ(Send("ann", Type::UpdateChat, text).code, ReturnCodes::OK) << i;
    }
    // Rewriting the whole document for each text would cost more the fuller the room is. A room
    // that was never saved counts as an empty document here.
    EXPECT_FALSE(teams.LoadRoom("team").value_or(json::Value::Object()).Has("texts"))
        << "the room's document is not rewritten with its texts";
    EXPECT_EQ(teams.LoadTexts("team", ChatRooms::MaxStoredTexts).size(), ChatRooms::MaxStoredTexts);

    FakePeer& bob = Join("bob");
    ASSERT_EQ(bob.delivered.size(), 1u);
    // The texts are all stored, but the welcome holds only as many as fit its limit. It must hold
    // more than 300, so cutting it far too short would fail as well.
    EXPECT_LE(bob.delivered[0].size(), ChatRooms::MaxWelcomeBytes);
    const json::Value history = bob.Take().at(0).record["chatHistory"];
    ASSERT_GT(history.Size(), 300u);
    const json::Value newest = json::Parse(history.At(history.Size() - 1)["messageData"].AsText()).value();
    // The history runs from old to new and is cut at its old end, so its last entry is the last
    // text sent, number 999.
    EXPECT_TRUE(newest["message"].AsText().starts_with("999")) << newest["message"].AsText().substr(0, 10);

    // A document from before holds its texts; they move over once, whole.
    MemoryChatTeams older;
    older.Add("team", "ann");
    // The shape that holds the texts inside the document. The data field is JSON within a JSON
    // string, hence the doubled escapes.
    older.SaveRoom("team", json::Parse(R"({"texts":[{"type":4,"sentTimestamp":5,"data":"{\"message\":\"old\"}"}],)"
                                       R"("lives":{},"sagaItems":{},"offers":{},"gifts":[],"lastNewsId":0})")
                               .value());
    ChatRooms upgraded{older, {std::string(Key), std::string(Iv), [this] { return now; }, 7}};
    FakePeer annAgain;
    ASSERT_EQ(upgraded.Join(annAgain, Query("team", "ann"), SessionOf("ann")), ReturnCodes::OK);
    EXPECT_EQ(annAgain.Take().at(0).record["chatHistory"].Size(), 1u);
    // Opens the same store once more. If the move had left the texts in the document, they would
    // be moved again and the welcome would list two.
    ChatRooms again{older, {std::string(Key), std::string(Iv), [this] { return now; }, 7}};
    ASSERT_EQ(again.Join(annAgain, Query("team", "ann"), SessionOf("ann")), ReturnCodes::OK);
    EXPECT_EQ(annAgain.Take().at(0).record["chatHistory"].Size(), 1u) << "moved once, not twice";
}

TEST_F(ChatRoomsTest, LeavingAndKickingAreAnsweredAfterTheTeamLetThePlayerGo) {
    for (const char* user : {"leader", "ann", "bob"}) Join(user);
    TakeAll();
    teams.Ask("team", "bob", 5);
    RequestHelpMessageDTO request;
    ASSERT_EQ(Send("bob", Type::RequestHelp, request).code, ReturnCodes::OK);

    // The backend removes the member first; the chat message follows.
    teams.Remove("team", "ann");
    // Ann is no longer in the team, but her connection may still tell the others that she left.
    // This is the last message taken from it: the next one finds her outside the room.
    EXPECT_EQ(Send("ann", Type::LeaveGuild, LeaveGuildMessageDTO{}).code, ReturnCodes::OK);
    EXPECT_EQ(Say("ann", "still here?").code, ReturnCodes::NotJoinedChatRoom);

    teams.Remove("team", "bob");
    KickGuildMemberMessageDTO kick;
    kick.kickUserId = "bob";
    EXPECT_EQ(Send("leader", Type::KickFromGuild, kick).code, ReturnCodes::OK);
    // The kicked player hears of it too, so the message must go out before they are taken from the
    // room. Bob has also heard ann leave, which is why the check only asks that the kick is among
    // his messages.
    EXPECT_THAT(peers["bob"].TakeTypes(), testing::Contains(Type::KickFromGuild));
    EXPECT_EQ(Say("bob", "let me back").code, ReturnCodes::NotJoinedChatRoom);

    // Their open request went with them.
    teams.Add("team", "co", ChatRole::CoLeader);
    // Someone who comes later gets an empty history: bob's request was open until he was removed,
    // and nobody could answer it any more.
    FakePeer& co = Join("co");
    EXPECT_THAT(co.Take().at(0).record["chatHistory"].Items(), IsEmpty());
}

TEST_F(ChatRoomsTest, TheTeamsDoingsAreToldOnceAndSimulatedMatesTalkAndOfferWhileSomeoneListens) {
    // This mate has a pass that runs for three more days, and the next one has none. Only the
    // first may therefore make an offer.
    teams.Add("team", "sim-1", ChatRole::Member, true, Start + 3 * 24 * 3600);
    teams.Add("team", "sim-2", ChatRole::Member, true);
    ApplyGuildMessageDTO old;
    old.senderId = old.userId = "outsider";
    teams.AddNews("team", Type::ApplyGuild, old);  // before the room first opened: not told
    FakePeer& ann = Join("ann");
    ann.Take();
    teams.Ask("team", "ann", 5);
    RequestHelpMessageDTO request;
    request.totalCount = 5;
    Send("ann", Type::RequestHelp, request);

    ApplyGuildMessageDTO application;
    application.senderId = application.userId = "newcomer";
    // News is left with the teams and not sent by a peer. The rooms pick it up at a tick, so
    // nothing is heard before the loop below.
    teams.AddNews("team", Type::ApplyGuild, application);
    SendHelpMessageDTO gift;
    gift.senderId = "sim-2";
    gift.userId = "ann";
    // The gift of a simulated mate must also be on record before its news is told, just like that
    // of a player.
    gift.waitingHelp = teams.Give("sim-2", "ann");
    teams.AddNews("team", Type::SendHelp, gift);

    std::map<Type, int> seen;
    std::string lastLine;
    // Two hours in steps of a minute. The news and the offer must come once in all these ticks,
    // not once in each.
    for (int minute = 0; minute < 120; ++minute) {
        now += 60;
        rooms.Tick();
        for (const Received& message : ann.Take()) {
            ++seen[message.type];
            if (message.type == Type::ApplyGuild) EXPECT_EQ(message.record["userId"].AsText(), "newcomer");
            if (message.type == Type::SendBattlePassHelp) {
                EXPECT_EQ(message.record["senderId"].AsText(), "sim-1") << "only a mate whose pass runs offers";
                EXPECT_EQ(message.record["battlePassEndTimestamp"].AsInt(), Start + 3 * 24 * 3600);
            }
            if (message.type == Type::UpdateChat) {
                EXPECT_TRUE(message.record["senderId"].AsText().starts_with("sim-"));
                const std::string line = message.record["message"].AsText();
                EXPECT_NE(line, lastLine) << "a mate's line followed itself";
                lastLine = line;
            }
        }
    }
    EXPECT_EQ(seen[Type::ApplyGuild], 1);
    EXPECT_EQ(seen[Type::SendHelp], 1);
    EXPECT_EQ(seen[Type::SendBattlePassHelp], 1);
    EXPECT_GT(seen[Type::UpdateChat], 10);

    // The gift counted on the open request, and the news is not told again to the next one in.
    FakePeer& bob = Join("bob");
    const Received welcome = bob.Take().at(0);
    for (const json::Value& entry : welcome.record["chatHistory"].Items()) {
        // The record that was sent left its remaining count at zero, so the 4 can only come from
        // the 5 asked for in the teams, less the one gift.
        if (entry["messageType"].AsInt() == 16)
            EXPECT_EQ(json::Parse(entry["messageData"].AsText()).value()["remainingCount"].AsInt(), 4);
    }
    // Bob came after the news was told. A tick with him in the room shows that the news is not
    // started over for a newcomer.
    rooms.Tick();
    EXPECT_THAT(bob.TakeTypes(), testing::Not(testing::Contains(Type::ApplyGuild)));

    rooms.Leave(ann);
    rooms.Leave(bob);
    ann.Take();
    now += 3600;
    rooms.Tick();
    EXPECT_THAT(ann.delivered, IsEmpty()) << "nobody is online to hear them";
}

// A simulated mate who talks is online: the room hears them come before their first line and go once they have been
// quiet a while, so that the count a game keeps from its welcome matches the room's all along.
TEST_F(ChatRoomsTest, SimulatedMatesAreOnlineWhileTheyTalk) {
    teams.Add("team", "sim-1", ChatRole::Member, true, 0, 41);
    teams.Add("team", "sim-2", ChatRole::Member, true, 0, 42);
    FakePeer& ann = Join("ann");
    // From here on the count is kept the way a game does it: it starts from the welcome and
    // changes only with the comings and goings that are heard.
    int count = ann.Take().at(0).record["onlineUserCount"].AsInt();
    std::set<std::string> here = {"ann"};
    std::map<Type, int> seen;
    // Applies what ann heard in the order in which it came, so a line spoken before its mate has
    // come fails even if both arrive in the same tick. At the end the running count must equal the
    // room's.
    const auto follow = [&] {
        for (const Received& message : ann.Take()) {
            ++seen[message.type];
            const std::string who = message.record["senderId"].AsText();
            if (message.type == Type::JoinChat) {
                ++count;
                // Inserting a name that is already there reports false, so a mate who comes twice
                // without having left is caught.
                EXPECT_TRUE(here.insert(who).second) << who << " came twice";
                if (who.starts_with("sim-"))
                    EXPECT_EQ(message.record["currentLevel"].AsInt(), who == "sim-1" ? 41 : 42);
            }
            if (message.type == Type::LeaveChat) {
                --count;
                EXPECT_EQ(here.erase(who), 1u) << who << " went without having come";
            }
            if (message.type == Type::UpdateChat) EXPECT_TRUE(here.contains(who)) << who << " talked offline";
        }
        EXPECT_EQ(count, rooms.OnlineCount("team"));
    };
    for (int minute = 0; minute < 60; ++minute) {
        now += 60;
        rooms.Tick();
        follow();
    }
    EXPECT_GT(seen[Type::UpdateChat], 10);
    EXPECT_GT(count, 1);

    FakePeer& bob = Join("bob");
    // Bob's welcome counts himself, while ann's running count learns of him only when his coming
    // is read in the next line.
    EXPECT_EQ(bob.Take().at(0).record["onlineUserCount"].AsInt(), count + 1);
    follow();  // bob came
    rooms.Leave(bob);
    follow();

    // Mates who no longer talk, here because they left the team, go offline.
    teams.Remove("team", "sim-1");
    teams.Remove("team", "sim-2");
    // Fifteen minutes is well past the time that a quiet mate stays online, so both must have been
    // reported as gone by the end.
    for (int minute = 0; minute < 15; ++minute) {
        now += 60;
        rooms.Tick();
        follow();
    }
    EXPECT_EQ(count, 1);
    EXPECT_THAT(here, ElementsAre("ann"));
}

// In the last minutes that the wire's 32-bit time holds, simulated mates keep their pace and stay as long as ever.
TEST_F(ChatRoomsTest, SimulatedMatesKeepTheirPaceInTheLastMinutesBefore2038) {
    teams.Add("team", "sim-1", ChatRole::Member, true, 0, 41);
    // The loop adds 390 seconds, so the clock ends 10 seconds short of the largest int and does
    // not overflow. A moment set more than a few minutes ahead, however, no longer fits.
    now = std::numeric_limits<int>::max() - 400;
    FakePeer& ann = Join("ann");
    ann.Take();
    std::map<Type, int> seen;
    // Ticks each second and not each minute, so that moves following too closely on one another
    // would show in the counts.
    for (int second = 0; second < 390; ++second) {
        ++now;
        rooms.Tick();
        for (const Received& message : ann.Take()) ++seen[message.type];
    }
    // A move every 25 to 90 seconds, of a message or two; a mate who came stays five minutes after its last move.
    int moves = 0;
    // Adds up what the mates said or did, and leaves out coming and going, which are judged on
    // their own.
    for (const auto& [type, count] : seen) moves += type == Type::JoinChat || type == Type::LeaveChat ? 0 : count;
    EXPECT_GT(moves, 0);
    // At one move every 25 seconds at most, 390 seconds hold 15 of them, and with two messages
    // each the bound comes to 780 / 25 = 31.
    EXPECT_LE(moves, 2 * 390 / 25);
    EXPECT_LE(seen[Type::JoinChat], 1);
    // The mate moves at least every 90 seconds and so is never quiet for five minutes. If the end
    // of its stay were lost because it lies past the last second, it would go and come back here.
    EXPECT_EQ(seen[Type::LeaveChat], 0);
}

}  // namespace
}  // namespace tandix::backend
