/*
 * Runs the team chat's rooms in memory and keeps them in step with the team state. A peer enters
 * through Join; what it sends passes through Receive and Check, is kept by Store and goes to the
 * rest of the room by Relay. News from the team state takes the same last two steps by way of Tick
 * and Apply, and Tick also moves the simulated mates. The peers, rooms, cached speakers, unsaved
 * texts and random numbers are shared under _mutex, which is released before the database is read
 * for a check or written by Save.
 */
#include "local/backend/chat/ChatRooms.h"

#include <algorithm>
#include <array>

#include "platform/crypto/Crypto.h"
#include "platform/runtime/Saturating.h"
#include "platform/runtime/Text.h"

namespace tandix::backend {
namespace {

using Type = ChatMessageTypes;

// A room's first simulated move comes this long after the join that plans it; later ones follow
// after a random pause between the two bounds, both included.
constexpr int MinMateSeconds = 25;
constexpr int MaxMateSeconds = 90;
constexpr int MateStaysSeconds = 5 * 60;  // after a simulated mate's last move
// Caps the counts of both kinds of help request, those for saga items as well as those for lives.
constexpr int MaxLivesAsked = 8;

// What a welcome's entry and the welcome itself add around the records' own text, at most.
constexpr std::size_t EntryOverheadBytes = 64;
// Taken off the welcome's budget once, while the entry's overhead is charged for each record.
constexpr std::size_t WelcomeOverheadBytes = 1024;

// The size of a record's JSON text once it is a string in the welcome, and the welcome a string in its envelope:
// each quote and backslash is escaped twice, a control character's escape once more.
std::size_t WrittenTwiceBytes(std::string_view text) {
    std::size_t bytes = 0;
    for (const char c : text) {
        if (c == '"' || c == '\\')
            bytes += 4;
        else if (static_cast<unsigned char>(c) < 0x20)
            bytes += 8;
        else
            ++bytes;
    }
    return bytes;
}

// Plain text, escaped by MoveMate when it is said. A room remembers the last line by its index
// here, and the draw follows the array's size, so a line added at the end needs no other change.
constexpr std::array MateLines = {
    "Hi team!",
    "Who needs lives?",
    "That last level was tough",
    "Good luck everyone",
    "Almost at the chest!",
    "Thanks for the help :)",
    "Back for a few levels",
    "Anyone else stuck on the timer ones?",
    "Nice work today team",
};

bool Contains(const std::vector<std::string>& list, const std::string& item) {
    return std::ranges::find(list, item) != list.end();
}

bool IsLeading(ChatRole role) {
    return role == ChatRole::Leader || role == ChatRole::CoLeader;
}

// Reads one of the handshake's values: present, and deciphered with the chat's key.
std::optional<std::string> QueryValue(const Url::Parameters& query, std::string_view name, const std::string& key,
                                      const std::string& iv, bool& missing) {
    // When a name is repeated in the query, the first one counts.
    const auto found = std::ranges::find_if(query, [name](const auto& entry) { return entry.first == name; });
    // A name without a value counts as missing. A value that is there but can't be decoded leaves
    // this false and returns nothing, and that is how Join tells a missing field from an invalid
    // one.
    missing = found == query.end() || found->second.empty();
    if (missing) return std::nullopt;
    const auto bytes = crypto::FromBase64(found->second);
    return bytes ? crypto::Decrypt(crypto::Algorithm::TripleDesCbc, *bytes, key, iv) : std::nullopt;
}

}  // namespace

// A refusal is the code alone, as [code]; a success is [code, sealed record].
json::Value ChatRooms::Ack::ToArguments() const {
    json::Value arguments = json::Value::Array({static_cast<int>(code)});
    if (code == ReturnCodes::OK) arguments.Add(stored);
    return arguments;
}

// The seed is read from the member because the parameter has been moved from by then, so _options
// must stay declared before _random in the class.
ChatRooms::ChatRooms(ChatTeams& teams, Options options)
    : _teams(teams), _options(std::move(options)), _random(_options.seed) {}

// Refusals come in a fixed order: the query, the credential, each field in turn, the player's
// identity, then membership. The peer is registered only after all of them, so a refused one is
// unknown to the other methods. Must be called without _mutex, which is taken halfway.
ReturnCodes ChatRooms::Join(ChatPeer& peer, const Url::Parameters& query, const ChatCredential& credential) {
    if (query.empty()) return ReturnCodes::MissingChatConnectionQuery;
    if (credential.state == ChatCredential::State::Missing) return ReturnCodes::MissingChatSecret;
    if (credential.state == ChatCredential::State::Invalid) return ReturnCodes::InvalidChatSecret;
    struct Field {
        std::string_view name;
        ReturnCodes missing;
        ReturnCodes invalid;
    };
    // The order matters: below, the first value is read as the team and the second as the player.
    // The other three need only be present and readable, since the team state's own values are
    // used in their place.
    const std::array fields = {
        Field{"roomId", ReturnCodes::MissingChatRoomId, ReturnCodes::InvalidChatRoomId},
        Field{"userId", ReturnCodes::MissingChatUserId, ReturnCodes::InvalidChatUserId},
        Field{"nickname", ReturnCodes::MissingChatNickname, ReturnCodes::InvalidChatNickname},
        Field{"currentLevel", ReturnCodes::MissingChatConnectionQuery, ReturnCodes::MissingChatConnectionQuery},
        Field{"highScore", ReturnCodes::MissingChatConnectionQuery, ReturnCodes::MissingChatConnectionQuery}};
    std::array<std::string, fields.size()> values;
    for (std::size_t i = 0; i < fields.size(); ++i) {
        bool missing = false;
        const auto value = QueryValue(query, fields[i].name, _options.key, _options.iv, missing);
        if (missing) return fields[i].missing;
        // A value that deciphers to nothing is invalid, not missing: the game did send something.
        if (!value || value->empty()) return fields[i].invalid;
        values[i] = *value;
    }
    // The socket speaks for the player whose session it carries, and for no one else.
    if (values[1] != credential.userId) return ReturnCodes::InvalidChatUserId;
    const std::optional<ChatMate> mate = _teams.MemberOf(values[0], values[1]);
    if (!mate) return ReturnCodes::NotJoinedChatRoom;
    // The room names the player as the backend does; the handshake's name and numbers are only the game's word.
    const Member member{values[0], mate->userId, mate->nickname, mate->currentLevel, mate->highScore};
    // Must come before RoomOf, which would otherwise make an empty room; Preload would then take
    // that one for loaded and never read the saved one. It stands outside the lock because it
    // waits for the database.
    Preload(member.teamId);
    // The pass as the team state knows it: a game's word never opens a gift.
    const int passEnd = mate->battlePassEndTimestamp;

    const std::scoped_lock lock(_mutex);
    // Read before the peer is entered below, or it would always be true. A player's second
    // connection gets a welcome but isn't announced to the room again.
    const bool wasOnline = IsOnline(member.teamId, member.userId);
    _peers[&peer] = member;
    Room& room = RoomOf(member.teamId);
    // Zero means no move is planned yet, and Tick skips such a room. The saturating sum keeps a
    // clock near the integer's limit from wrapping to a time long past.
    if (room.nextMateMove == 0) room.nextMateMove = SaturatingAdd(_options.clock(), MinMateSeconds);
    // The peer is already in _peers, so the welcome's count includes it, and the offer is stored
    // first, so the welcome shows it.
    OfferGift(member, room, passEnd, peer);
    SendWelcome(peer, member);
    if (!wasOnline) {
        JoinChatMessageDTO joined;
        joined.senderId = member.userId;
        joined.senderName = member.nickname;
        joined.sentTimestamp = _options.clock();
        joined.userId = member.userId;
        joined.nickname = member.nickname;
        joined.currentLevel = member.currentLevel;
        joined.highScore = member.highScore;
        Relay(member.teamId, Type::JoinChat, joined, &peer);
    }
    return ReturnCodes::OK;
}

// A peer that never got through Join, or has already left, is ignored, so this may be called for
// any closing connection.
void ChatRooms::Leave(ChatPeer& peer) {
    const std::scoped_lock lock(_mutex);
    const auto found = _peers.find(&peer);
    if (found == _peers.end()) return;
    // A copy, since the entry is erased on the next line.
    const Member member = found->second;
    _peers.erase(found);
    // Asked after the erase, so it sees only the player's other connections. With two sockets
    // open, closing the first says nothing and closing the second sends LeaveChat.
    if (IsOnline(member.teamId, member.userId)) return;
    LeaveChatMessageDTO left;
    left.senderId = member.userId;
    left.senderName = member.nickname;
    left.sentTimestamp = _options.clock();
    Relay(member.teamId, Type::LeaveChat, left, nullptr);
}

// A refused message is neither stored nor relayed. The lock is taken twice, briefly to learn who
// the peer is and again to change the room, because the checks in between may wait for the
// database.
ChatRooms::Ack ChatRooms::Receive(ChatPeer& peer, const json::Value& arguments, Saving saving) {
    if (!arguments.IsArray() || arguments.Size() == 0 || !arguments.At(0).IsText() || arguments.At(0).AsText().empty())
        return {ReturnCodes::MissingChatMessageData};
    const auto envelope = chat::Unseal(arguments.At(0).AsText(), _options.key, _options.iv);
    if (!envelope) return {ReturnCodes::InvalidChatMessageData};
    const int typeNumber = static_cast<int>(envelope->messageType);
    // Zero stands for a type that wasn't given, and is told apart from one that is unknown or not
    // for clients to send.
    if (typeNumber == 0) return {ReturnCodes::MissingChatMessageType};
    if (!chat::IsKnownType(typeNumber) || !chat::IsSentByClients(envelope->messageType))
        return {ReturnCodes::InvalidChatMessageType};
    if (envelope->messageData.empty()) return {ReturnCodes::MissingChatMessageData};
    const std::unique_ptr<BaseChatMessageDTO> record = chat::ReadRecord(*envelope);
    if (!record) return {ReturnCodes::InvalidChatMessageData};

    // Copied out under the lock, because the peer may leave while the checks run and its entry
    // would be gone.
    Member member;
    {
        const std::scoped_lock lock(_mutex);
        const auto found = _peers.find(&peer);
        if (found == _peers.end()) return {ReturnCodes::NotJoinedChatRoom};
        member = found->second;
    }
    if (record->senderId != member.userId) return {ReturnCodes::InvalidChatUserId};
    // Leaving is answered even after the team has let the player go, or the game would wait for it forever.
    if (member.hasLeft && envelope->messageType != Type::LeaveGuild) return {ReturnCodes::NotJoinedChatRoom};
    // The name from the join serves as a fallback for LeaveGuild, the one type for which Check
    // looks up no sender. The time must be set before Check, which reads it as the current time.
    record->senderName = member.nickname;
    record->sentTimestamp = _options.clock();
    std::optional<ChatMate> sender;
    // Check takes _mutex itself for gifts and offers, so it must not be held here.
    if (const ReturnCodes refusal = Check(member, envelope->messageType, *record, sender); refusal != ReturnCodes::OK)
        return {refusal};
    // The name as it is now, and the sticker the player wears: neither is the game's to say.
    if (sender) record->senderName = sender->nickname;
    if (envelope->messageType == Type::UpdateChat)
        static_cast<UpdateChatMessageDTO&>(*record).stickerId = sender ? sender->profileSticker : std::string();
    // Measured only now because the server's own values, such as a team's description, may have
    // made the record longer than what was sent.
    if (json::Write(json::ToValue(*record)).size() > MaxRecordBytes) return {ReturnCodes::InvalidChatMessageData};

    std::unique_lock lock(_mutex);
    Room& room = RoomOf(member.teamId);
    const Type type = envelope->messageType;
    if (type == Type::LeaveGuild || type == Type::KickFromGuild) {
        const std::string gone =
            type == Type::LeaveGuild ? member.userId : static_cast<KickGuildMemberMessageDTO&>(*record).kickUserId;
        // Marks each connection the player has in this team. The entries stay in _peers, so that a
        // later LeaveGuild from them still gets its answer.
        for (auto& [other, otherMember] : _peers) {
            if (otherMember.teamId == member.teamId && otherMember.userId == gone) otherMember.hasLeft = true;
        }
        Forget(member.teamId, room, gone);
    }
    Store(room, type, *record);
    Relay(member.teamId, type, *record, &peer);
    // Carries the record as it was stored, so the sender learns the name, time and counts that the
    // server put in.
    ChatRooms::Ack ack{ReturnCodes::OK, SealOrEmpty(type, *record)};
    // Save takes _mutex itself and then writes to the database, which must not hold up the rooms.
    lock.unlock();
    // Otherwise the change waits in memory for the next Save, at the latest the one that ends a
    // Tick.
    if (saving == Saving::Now) Save();
    return ack;
}

// Joining is done by the handshake in Join, so this message can only be refused; the code tells
// whether the peer is in a room.
ChatRooms::Ack ChatRooms::ReceiveJoin(ChatPeer& peer, const json::Value&) {
    const std::scoped_lock lock(_mutex);
    return {_peers.contains(&peer) ? ReturnCodes::AlreadyJoinedChatRoom : ReturnCodes::NotJoinedChatRoom};
}

// The sender is who the connection says; here the rest is held against the team state and the room's past. What
// the leaders announce must already be so in the backend's record, which their game changed first: a kicked member
// is gone, a promoted one is co-leader, a demoted one a member. What the record knows is taken from it.
ReturnCodes ChatRooms::Check(const Member& member, ChatMessageTypes type, BaseChatMessageDTO& record,
                             std::optional<ChatMate>& sender) {
    // Set by Receive just before, so the check and the stored record agree on the time.
    const int now = record.sentTimestamp;
    // A player who leaves may already be gone from the team state, so no membership is asked for
    // and the sender stays empty. Past this block, each other type can rely on a sender.
    if (type != Type::LeaveGuild) {
        // Texts are frequent and make do with an answer up to a second old; the rest depend on
        // roles and gifts, and ask afresh.
        sender = type == Type::UpdateChat ? Speaker(member) : _teams.MemberOf(member.teamId, member.userId);
        if (!sender) return ReturnCodes::NotJoinedChatRoom;
    }
    const ChatRole role = sender ? sender->role : ChatRole::Member;
    // An empty id gets None without a question to the team state.
    const auto roleOf = [&](const std::string& userId) {
        return userId.empty() ? ChatRole::None : _teams.RoleOf(member.teamId, userId);
    };
    switch (type) {
        case Type::UpdateChat: {
            const auto& text = static_cast<UpdateChatMessageDTO&>(record);
            // The limit counts bytes, so a text in a script with several bytes to a letter reaches
            // it sooner.
            return text.message.empty() || text.message.size() > MaxTextBytes ? ReturnCodes::InvalidChatMessageData
                                                                              : ReturnCodes::OK;
        }
        case Type::JoinGuild: {
            auto& joined = static_cast<JoinGuildMessageDTO&>(record);
            if (joined.guildMember.memberId != member.userId) return ReturnCodes::InvalidChatUserId;
            // Replaces the whole member, so a field not named here falls back to its default
            // rather than keep what the game sent.
            joined.guildMember = GuildMemberDTO{.memberId = sender->userId,
                                                .nickname = sender->nickname,
                                                .countryCode = sender->countryCode,
                                                .currentLevel = sender->currentLevel,
                                                .highScore = sender->highScore};
            return ReturnCodes::OK;
        }
        case Type::UpdateGuild: {
            if (!IsLeading(role)) return ReturnCodes::InvalidChatUserId;
            const std::optional<ChatTeamRecord> team = _teams.TeamRecord(member.teamId);
            if (!team) return ReturnCodes::NotJoinedChatRoom;
            auto& update = static_cast<UpdateGuildMessageDTO&>(record);
            update.guildDescription = team->description;
            update.minLevelRequirement = team->minLevelRequirement;
            update.status = team->status;
            return ReturnCodes::OK;
        }
        // What hears it only reads the team again.
        case Type::AcceptApplyGuild: return IsLeading(role) ? ReturnCodes::OK : ReturnCodes::InvalidChatUserId;
        case Type::KickFromGuild: {
            const auto& kick = static_cast<KickGuildMemberMessageDTO&>(record);
            // The empty id needs its own test: roleOf gives None for it, which is just what a
            // member already kicked looks like.
            if (!IsLeading(role) || kick.kickUserId.empty() || kick.kickUserId == member.userId ||
                roleOf(kick.kickUserId) != ChatRole::None)
                return ReturnCodes::InvalidChatUserId;
            return ReturnCodes::OK;
        }
        case Type::PromoteInGuild: {
            const auto& promoted = static_cast<PromoteGuildMemberMessageDTO&>(record);
            // Here an empty id fails by itself, since None isn't the role asked for.
            return role == ChatRole::Leader && roleOf(promoted.promoteUserId) == ChatRole::CoLeader
                       ? ReturnCodes::OK
                       : ReturnCodes::InvalidChatUserId;
        }
        case Type::DemoteInGuild: {
            const auto& demoted = static_cast<DemoteGuildMemberMessageDTO&>(record);
            return role == ChatRole::Leader && demoted.demoteUserId != member.userId &&
                           roleOf(demoted.demoteUserId) == ChatRole::Member
                       ? ReturnCodes::OK
                       : ReturnCodes::InvalidChatUserId;
        }
        case Type::RequestHelp:
        case Type::RequestSagaMapHelp: {
            // Only a request the backend opened, with the counts it holds.
            const bool isForSagaItems = type == Type::RequestSagaMapHelp;
            const std::optional<ChatTeamRecord> team = _teams.TeamRecord(member.teamId);
            if (!team) return ReturnCodes::NotJoinedChatRoom;
            // Lives and saga items are separate requests, so one player may have both open and the
            // kind must match too.
            const auto open = std::ranges::find_if(team->openRequests, [&](const ChatHelpRequest& request) {
                return request.userId == member.userId && request.isForSagaItems == isForSagaItems;
            });
            if (open == team->openRequests.end()) return ReturnCodes::InvalidChatMessageData;
            auto& request = static_cast<RequestHelpMessageDTO&>(record);
            // The total is clamped first because it bounds the remainder. A request for 10 with 9
            // still open becomes 8 and 8; a total of 0 becomes 1.
            request.totalCount = std::clamp(open->totalCount, 1, MaxLivesAsked);
            request.remainingCount = std::clamp(open->remainingCount, 0, request.totalCount);
            return ReturnCodes::OK;
        }
        case Type::SendHelp:
        case Type::SendSagaMapHelp: {
            auto& gift = static_cast<SendHelpMessageDTO&>(record);
            if (gift.userId == member.userId) return ReturnCodes::InvalidChatUserId;
            const std::optional<ChatMate> receiver = _teams.MemberOf(member.teamId, gift.userId);
            if (!receiver) return ReturnCodes::InvalidChatUserId;
            // The team state must hold this very gift, from this sender to this receiver, before
            // the room hears of it.
            if (gift.waitingHelp.helpId.empty() || !_teams.HoldsGift(gift.userId, gift.waitingHelp, member.userId))
                return ReturnCodes::InvalidChatMessageData;
            gift.nickname = receiver->nickname;
            gift.waitingHelp.senderId = member.userId;
            gift.waitingHelp.senderName = sender->nickname;
            // Locked only after the team state has answered. An id already remembered means the
            // room has heard of this gift, from an earlier message or as news, and telling it
            // again would count it twice.
            const std::scoped_lock lock(_mutex);
            const Room& room = RoomOf(member.teamId);
            return Contains(room.gifts, gift.waitingHelp.helpId) ? ReturnCodes::InvalidChatMessageData
                                                                 : ReturnCodes::OK;
        }
        case Type::ClaimBattlePassHelp: {
            auto& claim = static_cast<ClaimBattlePassHelpMessageDTO&>(record);
            const std::scoped_lock lock(_mutex);
            Room& room = RoomOf(member.teamId);
            const auto offer = room.offers.find(claim.userId);
            // The offer must exist, be another player's, still run and not yet be claimed by this
            // one. A pass that ends at this very second counts as over.
            if (offer == room.offers.end() || claim.userId == member.userId ||
                offer->second.battlePassEndTimestamp <= now || Contains(offer->second.claimedMembers, member.userId))
                return ReturnCodes::InvalidChatMessageData;
            // The end and the name come from the stored offer, whatever the claim said.
            claim.battlePassEndTimestamp = offer->second.battlePassEndTimestamp;
            claim.nickname = offer->second.userName;
            return ReturnCodes::OK;
        }
        default: return ReturnCodes::OK;
    }
}

// Keeps what a welcome must show: texts, and the latest state of every open request and offer.
void ChatRooms::Store(Room& room, ChatMessageTypes type, const BaseChatMessageDTO& record) {
    // Texts don't mark the room, since they are saved on their own through _unsavedTexts;
    // otherwise each line of talk would rewrite the whole document.
    room.isDirty = room.isDirty || type != Type::UpdateChat;
    switch (type) {
        case Type::UpdateChat: {
            // A text is written once, as it comes, not with the room's document.
            Stored text{type, record.sentTimestamp, json::Write(json::ToValue(record))};
            // The copy has to be made before the move on the next line empties the text.
            _unsavedTexts.emplace_back(room.teamId, text);
            room.texts.push_back(std::move(text));
            if (room.texts.size() > MaxStoredTexts) room.texts.erase(room.texts.begin());
            return;
        }
        case Type::RequestHelp:
        case Type::RequestSagaMapHelp: {
            const auto& request = static_cast<const RequestHelpMessageDTO&>(record);
            // Built anew, so a player's second request of the same kind replaces the first and its
            // list of helpers starts empty.
            UpdateHelpMessageDTO state;
            state.senderId = state.userId = request.senderId;
            state.senderName = state.userName = request.senderName;
            state.sentTimestamp = request.sentTimestamp;
            state.totalCount = request.totalCount;
            state.remainingCount = request.remainingCount;
            state.isBattlePassPremiumPurchased = request.isBattlePassPremiumPurchased;
            (type == Type::RequestHelp ? room.lives : room.sagaItems)[request.senderId] = state;
            return;
        }
        case Type::SendHelp:
        case Type::SendSagaMapHelp: {
            const auto& gift = static_cast<const SendHelpMessageDTO&>(record);
            // Remembered even when no request is open, because Check and Apply know a repeated
            // gift by this list alone. The oldest id is dropped once the list is full.
            room.gifts.push_back(gift.waitingHelp.helpId);
            if (room.gifts.size() > MaxRememberedGifts) room.gifts.erase(room.gifts.begin());
            auto& requests = type == Type::SendHelp ? room.lives : room.sagaItems;
            const auto request = requests.find(gift.userId);
            // Each mate counts once for a request; a further gift from the same one is remembered
            // above but doesn't lower the count.
            if (request == requests.end() || Contains(request->second.helpedMembers, gift.senderId)) return;
            request->second.helpedMembers.push_back(gift.senderId);
            // With 2 remaining, the first helper leaves 1 and the second 0, which removes the
            // request, so later welcomes no longer show it. A count stored as 0 drops to -1 and
            // ends the same way.
            if (--request->second.remainingCount <= 0) requests.erase(request);
            return;
        }
        case Type::SendBattlePassHelp: {
            const auto& offer = static_cast<const SendBattlePassHelpMessageDTO&>(record);
            // A new offer replaces the old with no claims on it, so mates who took the last gift
            // may take this one.
            UpdateBattlePassHelpMessageDTO state;
            state.senderId = state.userId = offer.senderId;
            state.senderName = state.userName = offer.senderName;
            state.sentTimestamp = offer.sentTimestamp;
            state.battlePassEndTimestamp = offer.battlePassEndTimestamp;
            room.offers[offer.senderId] = state;
            return;
        }
        case Type::ClaimBattlePassHelp: {
            const auto& claim = static_cast<const ClaimBattlePassHelpMessageDTO&>(record);
            // Looked up again, as the offer may have gone since Check released the lock.
            if (const auto offer = room.offers.find(claim.userId); offer != room.offers.end())
                offer->second.claimedMembers.push_back(claim.senderId);
            return;
        }
        default: return;
    }
}

// Gives the team state's view of a member, reusing an answer for up to a second, so that a burst
// of texts costs one query and not one each. Must be called without _mutex.
std::optional<ChatMate> ChatRooms::Speaker(const Member& member) {
    constexpr auto Fresh = std::chrono::seconds(1);
    const auto key = std::pair(member.teamId, member.userId);
    {
        const std::scoped_lock lock(_mutex);
        const auto known = _speakers.find(key);
        if (known != _speakers.end() && std::chrono::steady_clock::now() - known->second.asked < Fresh)
            return known->second.mate;
    }
    // Taken before the question, so the time spent waiting for the answer counts towards its age.
    const auto asked = std::chrono::steady_clock::now();
    std::optional<ChatMate> mate = _teams.MemberOf(member.teamId, member.userId);
    const std::scoped_lock lock(_mutex);
    // The stale are forgotten as others come, so that the list holds only those who talk.
    std::erase_if(_speakers, [&](const auto& entry) { return asked - entry.second.asked >= Fresh; });
    // Only members are remembered; a player who isn't one is asked about again next time, and so
    // can talk as soon as the team takes them in.
    if (mate) _speakers[key] = {*mate, asked};
    return mate;
}

// Drops what a departed player had open; their texts stay in the history. The cached speaker has
// to go too, or the player could pass for a member until the entry aged. Needs _mutex held.
void ChatRooms::Forget(const std::string& teamId, Room& room, const std::string& userId) {
    _speakers.erase({teamId, userId});
    room.isDirty = true;
    room.lives.erase(userId);
    room.sagaItems.erase(userId);
    room.offers.erase(userId);
    // Does nothing for a real player, since matesHere holds only simulated ones.
    MateGoes(teamId, room, userId);
}

// Each move extends the stay, but only the first is announced. A mate who moves at 1000 stays
// until 1300; another move at 1060 makes that 1360 without a second JoinChat.
void ChatRooms::MateComes(const std::string& teamId, Room& room, const ChatMate& mate, int now) {
    const bool wasHere = room.matesHere.contains(mate.userId);
    room.matesHere[mate.userId] = SaturatingAdd(now, MateStaysSeconds);
    if (wasHere) return;
    JoinChatMessageDTO joined;
    joined.senderId = joined.userId = mate.userId;
    joined.senderName = joined.nickname = mate.nickname;
    joined.sentTimestamp = now;
    joined.currentLevel = mate.currentLevel;
    joined.highScore = mate.highScore;
    Relay(teamId, Type::JoinChat, joined, nullptr);
}

void ChatRooms::MateGoes(const std::string& teamId, Room& room, const std::string& userId) {
    // The erase doubles as the test, so a mate who isn't here sends no LeaveChat.
    if (room.matesHere.erase(userId) == 0) return;
    LeaveChatMessageDTO left;
    left.senderId = userId;
    left.sentTimestamp = _options.clock();
    Relay(teamId, Type::LeaveChat, left, nullptr);
}

// Sealed once, and the same text goes to each peer of the team but the excepted one. Needs _mutex
// held, as it walks _peers, so Deliver is called under the lock and should return quickly.
void ChatRooms::Relay(const std::string& teamId, ChatMessageTypes type, const BaseChatMessageDTO& record,
                      const ChatPeer* except) {
    const std::string cipher = SealOrEmpty(type, record);
    if (cipher.empty()) return;
    for (const auto& [peer, member] : _peers) {
        if (peer != except && member.teamId == teamId) peer->Deliver(cipher);
    }
}

// Needs _mutex held, and the peer already entered by Join.
void ChatRooms::SendWelcome(ChatPeer& peer, const Member& member) {
    const Room& room = RoomOf(member.teamId);
    // The open requests and offers always go; the texts, newest first, as long as the welcome has room for them.
    std::vector<Stored> states;
    const auto keep = [&states](ChatMessageTypes type, const BaseChatMessageDTO& state) {
        states.push_back({type, state.sentTimestamp, json::Write(json::ToValue(state))});
    };
    for (const auto& [user, state] : room.lives) keep(Type::UpdateHelp, state);
    for (const auto& [user, state] : room.sagaItems) keep(Type::UpdateSagaMapHelp, state);
    for (const auto& [user, state] : room.offers) {
        if (state.battlePassEndTimestamp > _options.clock()) keep(Type::UpdateBattlePassHelp, state);
    }
    // The budget is set below the limit before anything is added. Were the limit 40000, it would
    // be 40000 / 4 * 3 - 1024 = 28976 bytes.
    std::size_t roomLeft = MaxWelcomeBytes / 4 * 3 - WelcomeOverheadBytes;
    const auto fits = [&roomLeft](const Stored& stored) {
        // A record of 100 bytes, ten of them quotes, costs 90 + 40 + 64 = 194.
        const std::size_t cost = WrittenTwiceBytes(stored.data) + EntryOverheadBytes;
        if (cost > roomLeft) return false;
        roomLeft -= cost;
        return true;
    };
    // Each state is tried by itself, so one too large is dropped while smaller ones after it may
    // still fit. They are charged before the texts, which get what is left.
    std::erase_if(states, [&](const Stored& state) { return !fits(state); });
    // Walks back from the newest text and stops at the first that doesn't fit, so the history
    // shown has no gaps, even if an older, shorter text would have fitted.
    auto firstText = room.texts.end();
    while (firstText != room.texts.begin() && fits(*std::prev(firstText))) --firstText;
    std::vector<Stored> history(firstText, room.texts.end());
    history.insert(history.end(), states.begin(), states.end());
    // Times are in whole seconds, so ties are likely; a stable sort keeps such texts in the order
    // they came, ahead of states of the same second.
    std::ranges::stable_sort(history, {}, &Stored::sentTimestamp);

    WelcomeChatMessageDTO welcome;
    welcome.sentTimestamp = _options.clock();
    welcome.onlineUserCount = CountOnline(member.teamId);
    for (Stored& stored : history) welcome.chatHistory.push_back({stored.type, std::move(stored.data)});
    // Writing out and enciphering a long history is most of a join's work: the peer may do it elsewhere.
    peer.DeliverWelcome([welcome = std::move(welcome), key = _options.key, iv = _options.iv] {
        return chat::Seal(chat::Wrap(Type::WelcomeChat, welcome), key, iv).value_or(std::string());
    });
}

// An empty result means sealing failed: Relay then sends nothing, and an acknowledgement carries
// an empty text.
std::string ChatRooms::SealOrEmpty(ChatMessageTypes type, const BaseChatMessageDTO& record) const {
    return chat::Seal(chat::Wrap(type, record), _options.key, _options.iv).value_or(std::string());
}

// Looks at connections only, so a simulated mate never counts as online here. Needs _mutex held.
bool ChatRooms::IsOnline(const std::string& teamId, const std::string& userId) const {
    return std::ranges::any_of(
        _peers, [&](const auto& entry) { return entry.second.teamId == teamId && entry.second.userId == userId; });
}

// For callers outside the lock; code that already holds it uses CountOnline.
int ChatRooms::OnlineCount(const std::string& teamId) const {
    const std::scoped_lock lock(_mutex);
    return CountOnline(teamId);
}

// Counts players, not connections: one player on two sockets and one simulated mate make 2.
int ChatRooms::CountOnline(const std::string& teamId) const {
    std::vector<std::string> online;
    for (const auto& [peer, member] : _peers) {
        if (member.teamId == teamId && !Contains(online, member.userId)) online.push_back(member.userId);
    }
    if (const auto room = _rooms.find(teamId); room != _rooms.end()) {
        for (const auto& [mate, until] : room->second.matesHere) {
            if (!Contains(online, mate)) online.push_back(mate);
        }
    }
    return static_cast<int>(online.size());
}

// Stamps the record with the room's clock and doesn't save, so the caller never waits for a
// database write here.
void ChatRooms::Announce(const std::string& teamId, ChatMessageTypes type, BaseChatMessageDTO& record) {
    record.sentTimestamp = _options.clock();
    const std::scoped_lock lock(_mutex);
    // A room nobody joined since the server started has nobody to hear it, and is saved by the next change.
    if (const auto room = _rooms.find(teamId); room != _rooms.end()) Store(room->second, type, record);
    Relay(teamId, type, record, nullptr);
}

ChatRooms::Room& ChatRooms::RoomOf(const std::string& teamId) {
    Room& room = _rooms[teamId];
    if (room.teamId.empty()) room.teamId = teamId;
    return room;
}

void ChatRooms::Preload(const std::string& teamId) {
    {
        const std::scoped_lock lock(_mutex);
        if (_rooms.contains(teamId)) return;
    }
    // Read without the lock, so that other rooms go on meanwhile; this is why the room is checked
    // for again at the end.
    const std::optional<json::Value> saved = _teams.LoadRoom(teamId);
    Room loaded;
    if (saved) json::ReadInto(*saved, loaded);
    // Set after the document is read, so the texts come from their own store whatever the document
    // holds.
    loaded.texts = _teams.LoadTexts(teamId, MaxStoredTexts);
    if (OlderRoom older; saved && saved->Has("texts") && json::ReadInto(*saved, older)) {
        // Written before the texts were kept one by one: they move over once, and the document loses them.
        if (loaded.texts.empty() && !older.texts.empty()) {
            // Drops the oldest: with ten more than the limit, the first ten go.
            if (older.texts.size() > MaxStoredTexts)
                older.texts.erase(older.texts.begin(), older.texts.end() - MaxStoredTexts);
            _teams.AppendTexts(teamId, older.texts, MaxStoredTexts);
            loaded.texts = std::move(older.texts);
        }
        // Makes the next Save write the document without its texts. If the text store already had
        // some, the document's are dropped unread, so they can't be added twice.
        loaded.isDirty = true;
    }
    // A negative id means the room has followed no news yet. It starts from the latest, so that
    // the team's past isn't played out as if it had just happened.
    if (loaded.lastNewsId < 0) {
        loaded.lastNewsId = _teams.LatestNewsId(teamId);
        loaded.isDirty = true;
    }
    const std::scoped_lock lock(_mutex);
    // When two joins load the same room at once, the first to get here wins; the other's copy is
    // dropped, since the room in memory may already have changed.
    if (!_rooms.contains(teamId)) {
        loaded.teamId = teamId;
        _rooms[teamId] = std::move(loaded);
    }
}

void ChatRooms::Save() {
    // Held for the whole save, so two saves can't overlap and put an older document over a newer
    // one. It is taken before _mutex, and any other code that needs both must keep that order.
    const std::scoped_lock saving(_saveMutex);
    std::vector<std::pair<std::string, json::Value>> changed;
    std::vector<std::pair<std::string, Stored>> texts;
    {
        const std::scoped_lock lock(_mutex);
        texts.swap(_unsavedTexts);
        for (auto& [teamId, room] : _rooms) {
            if (!room.isDirty) continue;
            // Cleared along with the snapshot, so a change made during the write marks the room
            // again and goes with the next save.
            room.isDirty = false;
            changed.emplace_back(teamId, json::ToValue(room));
        }
    }
    if (texts.empty() && changed.empty()) return;
    _teams.InOneWrite([&] {
        // The texts of one room in a row go in one call.
        for (std::size_t first = 0; first < texts.size();) {
            // Texts that came for rooms A, A, B, A make three calls, with two, one and one texts,
            // and keep their order.
            std::size_t end = first;
            std::vector<Stored> run;
            for (; end < texts.size() && texts[end].first == texts[first].first; ++end)
                run.push_back(texts[end].second);
            _teams.AppendTexts(texts[first].first, run, MaxStoredTexts);
            first = end;
        }
        for (const auto& [teamId, room] : changed) _teams.SaveRoom(teamId, room);
    });
}

// Meant to be called again and again, without _mutex held. It collects what is due under the lock,
// asks the team state without it, then locks again to apply the answers.
void ChatRooms::Tick() {
    const int now = _options.clock();
    std::vector<std::pair<std::string, std::int64_t>> open;  // rooms with someone online, and their last news
    std::vector<std::string> due;
    {
        const std::scoped_lock lock(_mutex);
        for (auto& [teamId, room] : _rooms) {
            // Collected first, because MateGoes erases from the map being walked.
            std::vector<std::string> quiet;
            for (const auto& [mate, until] : room.matesHere) {
                if (until <= now) quiet.push_back(mate);
            }
            for (const std::string& mate : quiet) MateGoes(teamId, room, mate);
            // Only connections count, so simulated mates don't keep a room going by themselves. A
            // room left empty keeps its last news id and catches up once someone is back.
            const bool someoneOnline =
                std::ranges::any_of(_peers, [&](const auto& entry) { return entry.second.teamId == teamId; });
            if (!someoneOnline) continue;
            open.emplace_back(teamId, room.lastNewsId);
            if (room.nextMateMove == 0 || now < room.nextMateMove) continue;
            // Planned before the members are known, so a team without simulated mates is asked
            // again only after the next pause, not on each tick.
            room.nextMateMove =
                SaturatingAdd(now, std::uniform_int_distribution(MinMateSeconds, MaxMateSeconds)(_random));
            due.push_back(teamId);
        }
    }
    // The team state is asked outside the lock: it waits for the backend, which may be announcing. Every room's
    // news comes in one turn of the backend.
    const std::vector<std::vector<ChatNews>> news = _teams.NewsOfRooms(open);
    // The answers are matched to the rooms by position; the second bound covers an answer shorter
    // than the question.
    for (std::size_t i = 0; i < open.size() && i < news.size(); ++i) {
        if (news[i].empty()) continue;
        const std::scoped_lock lock(_mutex);
        Room& room = RoomOf(open[i].first);
        for (const ChatNews& item : news[i]) {
            // Skips what was already applied, which also covers another tick having got there
            // first. With 7 as the last id, news 6 and 8 apply only 8.
            if (item.id <= room.lastNewsId) continue;
            room.lastNewsId = item.id;
            room.isDirty = true;
            // News without a record still moves the id forward, or it would be fetched on each
            // tick.
            if (item.record) Apply(open[i].first, room, item);
        }
    }
    for (const std::string& teamId : due) {
        std::vector<ChatMate> members = _teams.Members(teamId);
        std::erase_if(members, [](const ChatMate& mate) { return !mate.isSimulated; });
        if (members.empty()) continue;
        const std::scoped_lock lock(_mutex);
        // Drawn under the lock because _random is shared.
        const ChatMate mate = members[std::uniform_int_distribution<std::size_t>(0, members.size() - 1)(_random)];
        MoveMate(teamId, RoomOf(teamId), mate, now);
    }
    // Writes this tick's changes in one go, together with what Receive left for later.
    Save();
}

// Needs _mutex held and a record that is present; Tick sees to both.
void ChatRooms::Apply(const std::string& teamId, Room& room, const ChatNews& news) {
    BaseChatMessageDTO& record = *news.record;
    // News may come without a time, and the welcome's history is sorted by it.
    if (record.sentTimestamp == 0) record.sentTimestamp = _options.clock();
    if (news.type == Type::LeaveGuild || news.type == Type::KickFromGuild) {
        const std::string gone = news.type == Type::LeaveGuild
                                     ? record.senderId
                                     : static_cast<const KickGuildMemberMessageDTO&>(record).kickUserId;
        for (auto& [peer, member] : _peers) {
            if (member.teamId == teamId && member.userId == gone) member.hasLeft = true;
        }
        Forget(teamId, room, gone);
    }
    // The sender's own message may have told the room already. Whichever comes first is kept, and
    // the id it left in the list stops the other.
    if (news.type == Type::SendHelp || news.type == Type::SendSagaMapHelp) {
        const auto& gift = static_cast<const SendHelpMessageDTO&>(record);
        if (Contains(room.gifts, gift.waitingHelp.helpId)) return;
    }
    Store(room, news.type, record);
    Relay(teamId, news.type, record, nullptr);
    if (news.type == Type::SendSagaMapHelp) {
        // The receiver's game, when it is here, credits the item as the message arrives.
        const auto& gift = static_cast<const SendHelpMessageDTO&>(record);
        const bool isHere = std::ranges::any_of(_peers, [&](const auto& peer) {
            return peer.second.teamId == teamId && peer.second.userId == gift.userId && !peer.second.hasLeft;
        });
        // With no connection of the receiver in the room, the team state isn't told, and the gift
        // stays as it is there.
        if (isHere) _teams.SagaItemDelivered(gift.userId, gift.waitingHelp);
    }
}

// A member whose premium pass runs offers the team one gift for that pass, when they first come to the room with
// it; the mates hear the offer, the member sees it in the welcome.
void ChatRooms::OfferGift(const Member& member, Room& room, int passEnd, const ChatPeer& peer) {
    const int now = _options.clock();
    const auto open = room.offers.find(member.userId);
    // A pass end of 0 counts as no pass. With an open offer ending at 2000, another join with 2000
    // adds nothing, while a renewed pass ending at 5000 replaces the offer.
    if (passEnd <= now || (open != room.offers.end() && open->second.battlePassEndTimestamp == passEnd)) return;
    SendBattlePassHelpMessageDTO offer;
    offer.senderId = member.userId;
    offer.senderName = member.nickname;
    offer.sentTimestamp = now;
    offer.battlePassEndTimestamp = passEnd;
    Store(room, Type::SendBattlePassHelp, offer);
    Relay(member.teamId, Type::SendBattlePassHelp, offer, &peer);
}

// Says something, or offers a battle-pass gift while the mate's pass runs. Asking and giving are the team's own
// doing, and come as news.
void ChatRooms::MoveMate(const std::string& teamId, Room& room, const ChatMate& mate, int now) {
    // Comes first, so that the room hears of the mate's arrival before anything the mate says.
    MateComes(teamId, room, mate, now);
    // One draw in five tries for an offer and falls back to talk when there is none to make, so
    // most moves are a line of chat.
    switch (std::uniform_int_distribution(0, 4)(_random)) {
        case 0:
            if (mate.battlePassEndTimestamp > now && !room.offers.contains(mate.userId)) {
                SendBattlePassHelpMessageDTO offer;
                offer.senderId = mate.userId;
                offer.senderName = mate.nickname;
                offer.sentTimestamp = now;
                offer.battlePassEndTimestamp = mate.battlePassEndTimestamp;
                Store(room, Type::SendBattlePassHelp, offer);
                Relay(teamId, Type::SendBattlePassHelp, offer, nullptr);
                return;
            }
            [[fallthrough]];
        default: {
            UpdateChatMessageDTO said;
            said.senderId = mate.userId;
            said.senderName = mate.nickname;
            said.sentTimestamp = now;
            // Any line but the one said last.
            const int lines = static_cast<int>(MateLines.size());
            const bool saidOne = room.lastMateLine >= 0;
            // Draws from one line fewer, then steps over the last one. With nine lines and 3 said
            // last, the draw is 0 to 7: 2 stays 2, 3 becomes 4 and 7 becomes 8. Before any line
            // was said, the draw is 0 to 8.
            int line = std::uniform_int_distribution<int>(0, lines - (saidOne ? 2 : 1))(_random);
            if (saidOne && line >= room.lastMateLine) ++line;
            room.lastMateLine = line;
            said.message = Url::FormEscape(MateLines[static_cast<std::size_t>(line)]);
            Store(room, Type::UpdateChat, said);
            Relay(teamId, Type::UpdateChat, said, nullptr);
        }
    }
}

}  // namespace tandix::backend
