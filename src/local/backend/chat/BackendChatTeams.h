#pragma once

#include <atomic>
#include <functional>
#include <thread>

#include "local/backend/chat/ChatTeams.h"

namespace tandix::backend {

struct RequestContext;

/// The team state of the backend's own tables, for the chat. What each message needs (the checks, the texts, the
/// room's document) goes through the chat's own connection to the database, so that a busy room never holds up the
/// backend's requests; only what changes the team world goes through the backend. The chat's writes take their turn
/// with the backend's, rather than wait for the database's own lock: that one is tried again after sleeps that grow,
/// and a writer that never lets go for long, as the backend under many players, keeps it from the chat for seconds.
class BackendChatTeams final : public ChatTeams {
public:
    /// Runs the function with a context over a connection, and what it shares locked.
    using Runner = std::function<void(const std::function<void(RequestContext&)>&)>;

    /// `run` is the backend's own, in a transaction of its, with the backend locked; `read` is the chat's, outside
    /// any transaction; `write` the chat's too, in the backend's turn, for the chat's own transactions. `clock` gives
    /// UTC unix seconds, as the backend's requests see them.
    BackendChatTeams(Runner run, Runner read, Runner write, std::function<std::int64_t()> clock);

    std::optional<ChatMate> MemberOf(std::string_view teamId, std::string_view userId) override;
    std::vector<ChatMate> Members(std::string_view teamId) override;
    std::optional<ChatTeamRecord> TeamRecord(std::string_view teamId) override;
    bool HoldsGift(std::string_view receiverId, const WaitingHelpDTO& gift, std::string_view senderId) override;
    void SagaItemDelivered(std::string_view receiverId, const WaitingHelpDTO& gift) override;
    std::vector<ChatNews> NewsSince(std::string_view teamId, std::int64_t afterId) override;
    std::vector<std::vector<ChatNews>> NewsOfRooms(
        const std::vector<std::pair<std::string, std::int64_t>>& rooms) override;
    std::int64_t LatestNewsId(std::string_view teamId) override;
    std::optional<json::Value> LoadRoom(std::string_view teamId) override;
    void SaveRoom(std::string_view teamId, const json::Value& room) override;
    std::vector<ChatText> LoadTexts(std::string_view teamId, std::size_t keep) override;
    void AppendTexts(std::string_view teamId, const std::vector<ChatText>& texts, std::size_t keep) override;
    void InOneWrite(const std::function<void()>& writes) override;

private:
    void Run(const std::function<void(RequestContext&)>& work);
    void Read(const std::function<void(RequestContext&)>& work);
    void Write(const std::function<void(RequestContext&)>& work);

    Runner _run;
    Runner _read;
    Runner _write;
    // While InOneWrite runs: its context, and the thread that runs it, which alone may use that.
    bool IsInOneWrite() const;
    RequestContext* _writing = nullptr;
    std::atomic<std::thread::id> _writer;
    std::function<std::int64_t()> _clock;
};

}  // namespace tandix::backend
