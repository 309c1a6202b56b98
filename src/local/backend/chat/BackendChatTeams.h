#pragma once

#include <functional>

#include "local/backend/chat/ChatTeams.h"

namespace tandix::backend {

struct RequestContext;

/// The team state of the backend's own tables, for the chat.
class BackendChatTeams final : public ChatTeams {
public:
    /// Runs the function in a transaction of the backend's, with the backend locked.
    using Runner = std::function<void(const std::function<void(RequestContext&)>&)>;

    /// `clock` gives UTC unix seconds, as the backend's requests see them.
    BackendChatTeams(Runner run, std::function<std::int64_t()> clock)
        : _run(std::move(run)), _clock(std::move(clock)) {}

    ChatRole RoleOf(std::string_view teamId, std::string_view userId) override;
    std::vector<ChatMate> Members(std::string_view teamId) override;
    bool HoldsGift(std::string_view receiverId, const WaitingHelpDTO& gift, std::string_view senderId) override;
    void SagaItemDelivered(std::string_view receiverId, const WaitingHelpDTO& gift) override;
    std::vector<ChatNews> NewsSince(std::string_view teamId, std::int64_t afterId) override;
    std::int64_t LatestNewsId(std::string_view teamId) override;
    std::optional<json::Value> LoadRoom(std::string_view teamId) override;
    void SaveRoom(std::string_view teamId, const json::Value& room) override;

private:
    void Run(const std::function<void(RequestContext&)>& work);

    Runner _run;
    std::function<std::int64_t()> _clock;
};

}  // namespace tandix::backend
