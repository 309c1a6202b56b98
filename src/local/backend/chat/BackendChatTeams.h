#pragma once

#include <functional>

#include "local/backend/chat/ChatTeams.h"

namespace tandix::backend {

struct RequestContext;

/// The team state of the backend's own database, for the chat.
class BackendChatTeams final : public ChatTeams {
public:
    /// Runs the function in a transaction of the backend's, with the backend locked.
    using Runner = std::function<void(const std::function<void(RequestContext&)>&)>;

    explicit BackendChatTeams(Runner run) : _run(std::move(run)) {}

    ChatRole RoleOf(std::string_view teamId, std::string_view userId) override;
    std::vector<ChatMate> Members(std::string_view teamId) override;
    bool HoldsGift(std::string_view receiverId, const WaitingHelpDTO& gift, std::string_view senderId) override;
    std::optional<WaitingHelpDTO> GiveFromMate(std::string_view mateId, std::string_view receiverId, LifeEarnTypes kind,
                                               bool isSagaMapItem) override;
    std::optional<json::Value> LoadRoom(std::string_view teamId) override;
    void SaveRoom(std::string_view teamId, const json::Value& room) override;

private:
    Runner _run;
};

}  // namespace tandix::backend
