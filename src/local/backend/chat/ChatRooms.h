#pragma once

#include <chrono>
#include <cstdint>
#include <functional>
#include <map>
#include <mutex>
#include <optional>
#include <random>
#include <string>
#include <vector>

#include "local/backend/chat/ChatTeams.h"
#include "platform/json/Value.h"
#include "platform/net/Url.h"
#include "player/network/wire/ChatRecords.h"

namespace tandix::backend {

/// What the socket's upgrade request proved of its sender: the session cookie of the game's HTTP calls.
struct ChatCredential {
    enum class State { Missing, Invalid, Valid };
    State state = State::Missing;
    std::string userId;  // when valid
};

/// One connection to the chat, as the rooms see it.
class ChatPeer {
public:
    virtual ~ChatPeer() = default;
    /// Sends an "update_chat" event with that cipher text. Must not block: it is called with the rooms locked.
    virtual void Deliver(const std::string& cipherText) = 0;
    /// The same for the welcome, whose cipher text `seal` makes (or leaves empty, when there is none to send). A
    /// peer may make it on another thread, as long as what is delivered later follows it.
    virtual void DeliverWelcome(std::function<std::string()> seal) {
        if (const std::string cipherText = seal(); !cipherText.empty()) Deliver(cipherText);
    }
};

/// The team rooms: who is online in each, what each keeps of its past, and what is relayed to whom. Every message
/// is checked against the team state and stamped before it is stored or relayed; its sender sees it only through
/// the acknowledgement. Safe to call from any thread.
class ChatRooms {
public:
    struct Options {
        std::string key;  // of the envelope's cipher
        std::string iv;
        std::function<int()> clock;  // UTC unix seconds
        std::uint64_t seed = 0;      // of the simulated members' chatter
    };

    /// What an "update_chat" is answered with: the code, and on success the stored message.
    struct Ack {
        ReturnCodes code = ReturnCodes::OK;
        std::string stored;  // cipher text; empty on failure

        json::Value ToArguments() const;
    };

    static constexpr std::size_t MaxStoredTexts = 1000;  // per room; older texts are forgotten
    static constexpr std::size_t MaxTextBytes = 4096;    // of a text as it travels, escaped
    // Of a typed record as it is stamped and stored: a text at its longest, written out, with room for the rest.
    static constexpr std::size_t MaxRecordBytes = 4 * MaxTextBytes;
    // Of the welcome as it travels, enciphered: well under what a game takes in one frame. The oldest texts that
    // would not fit are left out of it.
    static constexpr std::size_t MaxWelcomeBytes = 2 << 20;

    ChatRooms(ChatTeams& teams, Options options);

    /// Reads the five enciphered values of the handshake and, when they name the credential's own player as a
    /// member of that team, places the peer in its room and sends it the welcome. OK, or why not. The name, level
    /// and sticker the room shows are the backend's record of the player, not the handshake's.
    ReturnCodes Join(ChatPeer& peer, const Url::Parameters& query, const ChatCredential& credential);
    /// Announces a member who went offline with their last connection. Nothing for a peer that never joined.
    void Leave(ChatPeer& peer);
    /// Whether what a message changed is saved before it is answered, or by a later Save, so that many messages
    /// share one write. Either way a message is acknowledged only once it is saved.
    enum class Saving { Now, Later };
    Ack Receive(ChatPeer& peer, const json::Value& arguments, Saving saving = Saving::Now);
    /// The handshake already placed the peer in its room.
    Ack ReceiveJoin(ChatPeer& peer, const json::Value& arguments);

    /// What the backend did that a room should hear of (an application: type 11), stamped and relayed to all.
    void Announce(const std::string& teamId, ChatMessageTypes type, BaseChatMessageDTO& record);
    /// Tells the rooms with someone online what their teams did, and lets their simulated members talk and offer
    /// battle-pass gifts when their time has come.
    void Tick();

    int OnlineCount(const std::string& teamId) const;
    /// Writes what changed since the last save, in one transaction. Throws when it cannot.
    void Save();

private:
    struct Member {
        std::string teamId;
        std::string userId;
        std::string nickname;
        int currentLevel = 0;
        int highScore = 0;
        bool hasLeft = false;  // left the team, or was removed, on this connection
    };

    using Stored = ChatText;

    // The open states are saved whole after a change, the texts one by one as they come; the rest of the
    // backend's state stays where it is.
    struct Room {
        std::string teamId;
        std::vector<Stored> texts;                          // type 4, oldest first; not in the document
        std::map<std::string, UpdateHelpMessageDTO> lives;  // type 16, by requester
        std::map<std::string, UpdateHelpMessageDTO> sagaItems;
        std::map<std::string, UpdateBattlePassHelpMessageDTO> offers;  // type 19, by offerer
        std::vector<std::string> gifts;                                // help ids already forwarded
        std::int64_t lastNewsId = -1;                                  // -1 until the room was first opened
        int nextMateMove = 0;
        int lastMateLine = -1;                 // so that no line follows itself
        std::map<std::string, int> matesHere;  // simulated mates online, until then; not kept, as no peer is
        bool isDirty = false;

        void Fields(json::Fields& f) {
            f("lives", lives)("sagaItems", sagaItems)("offers", offers)("gifts", gifts);
            f("lastNewsId", lastNewsId);
        }
    };
    // A document saved before the texts were kept apart still holds them.
    struct OlderRoom {
        std::vector<Stored> texts;

        void Fields(json::Fields& f) { f("texts", texts); }
    };

    static constexpr std::size_t MaxRememberedGifts = 2000;

    // With the rooms locked; makes the room when it was not open yet.
    Room& RoomOf(const std::string& teamId);
    // Both talk to the team state, so they run with the rooms unlocked.
    void Preload(const std::string& teamId);

    /// Holds the message against the backend's record, and fills in from it what the record knows better. `sender`
    /// is the sender as the record has them.
    ReturnCodes Check(const Member& member, ChatMessageTypes type, BaseChatMessageDTO& record,
                      std::optional<ChatMate>& sender);
    void Store(Room& room, ChatMessageTypes type, const BaseChatMessageDTO& record);
    /// A member who left the team: what they had open, and their presence.
    void Forget(const std::string& teamId, Room& room, const std::string& userId);
    void Relay(const std::string& teamId, ChatMessageTypes type, const BaseChatMessageDTO& record,
               const ChatPeer* except);
    /// A simulated mate is online from their first move until they have been quiet a while.
    void MateComes(const std::string& teamId, Room& room, const ChatMate& mate, int now);
    void MateGoes(const std::string& teamId, Room& room, const std::string& userId);
    /// Members online, each once, simulated mates included.
    int CountOnline(const std::string& teamId) const;
    void SendWelcome(ChatPeer& peer, const Member& member);
    std::string SealOrEmpty(ChatMessageTypes type, const BaseChatMessageDTO& record) const;
    bool IsOnline(const std::string& teamId, const std::string& userId) const;
    void Apply(const std::string& teamId, Room& room, const ChatNews& news);
    void MoveMate(const std::string& teamId, Room& room, const ChatMate& mate, int now);
    void OfferGift(const Member& member, Room& room, int passEnd, const ChatPeer& peer);

    /// The sender of a text as the team state had them a moment ago: a member's texts come quicker than their
    /// name, sticker or membership change, and asking for each would cost more than the text itself.
    std::optional<ChatMate> Speaker(const Member& member);

    ChatTeams& _teams;
    Options _options;
    struct Speaking {
        ChatMate mate;
        std::chrono::steady_clock::time_point asked;
    };
    std::map<std::pair<std::string, std::string>, Speaking> _speakers;  // by team and player; with _mutex
    std::mutex _saveMutex;  // keeps the saves in the order of the changes; taken before _mutex, never inside it
    mutable std::mutex _mutex;
    std::vector<std::pair<std::string, Stored>> _unsavedTexts;
    std::map<ChatPeer*, Member> _peers;
    std::map<std::string, Room> _rooms;
    std::mt19937_64 _random;
};

}  // namespace tandix::backend
