#pragma once

// Who is in which team and with what role, for the parts of the backend that serve teams outside the team endpoints
// (the chat). Reads the team tables and writes nothing; call it inside a transaction of the caller's, on the
// backend's thread. Simulated players are members like any other; their ids begin with SimulatedIdPrefix.

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace tandix {
class Database;
}

namespace tandix::backend {

enum class TeamRole { None, Member, CoLeader, Leader };

struct TeamMember {
    std::string userId;
    std::string nickname;
    TeamRole role = TeamRole::Member;
    int joinedAt = 0;  // UTC, unix seconds
};

// A request for lives or saga-map items that is still open.
struct TeamHelpRequest {
    std::string userId;
    int askedAt = 0;
    int helpCount = 0;            // lives asked for
    int remainingCount = 0;       // lives still to come
    bool isForSagaItems = false;  // items of the saga map's event rather than lives
};

// Something that happened in a team, in the order it happened. Kinds: "join", "leave", "kick", "promote", "demote",
// "apply", "accept", "reject", "update", "ask_help" and "ask_items" (lives and saga-map items), "send_help" and
// "send_items" (otherUserId: the receiver).
struct TeamActivity {
    std::int64_t id = 0;  // grows
    std::string kind;
    std::string userId;
    std::string otherUserId;
    int at = 0;
};

class TeamDirectory {
public:
    static constexpr std::string_view SimulatedIdPrefix = "sim-";

    explicit TeamDirectory(Database& database) : _database(database) {}

    // The team the player is in, if any.
    std::optional<std::string> TeamOf(std::string_view userId) const;
    TeamRole RoleOf(std::string_view userId, std::string_view teamId) const;
    // Leader first, then by how long they have been in.
    std::vector<TeamMember> Members(std::string_view teamId) const;
    std::vector<TeamHelpRequest> OpenHelpRequests(std::string_view teamId) const;
    // At most `limit` entries with an id above `afterId`, oldest first.
    std::vector<TeamActivity> ActivitySince(std::string_view teamId, std::int64_t afterId, int limit = 100) const;

private:
    Database& _database;
};

}  // namespace tandix::backend
