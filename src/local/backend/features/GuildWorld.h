#pragma once

// What the team endpoints share: the tables, the simulated players who fill them, and the look-ups over both.
// Everything here runs inside the request's transaction. The world is a function of the seed and the clock: the
// simulated players' stars are worked out from the time, and only what they do to real players is written down.

#include <algorithm>
#include <cstdint>
#include <limits>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "local/backend/features/TeamDirectory.h"
#include "local/backend/frame/RequestContext.h"
#include "player/network/wire/GuildRecords.h"
#include "player/network/wire/HelpRecords.h"
#include "player/network/wire/UserRecords.h"

namespace tandix {
struct UserDataServerResponseDTO;
}

namespace tandix::backend {

class Router;

namespace guild {

inline constexpr int MaxMembers = 50;
// Twice the places a team has: a team that has that many to answer takes no more until it answers some.
inline constexpr int MaxPendingApplications = 2 * MaxMembers;
inline constexpr int HourSeconds = 3600;
inline constexpr int DaySeconds = 24 * HourSeconds;

// The request's time as the 32-bit timestamps of the wire have it.
inline int Now(const RequestContext& context) {
    return static_cast<int>(std::clamp<std::int64_t>(context.now, 0, std::numeric_limits<int>::max()));
}

// A stored team. Status 1 is open, 0 closed.
struct Team {
    std::string id;
    std::string name;
    std::string description;
    std::string countryCode;
    std::string leaderId;
    std::string coLeaderId;  // empty when there is none
    int badgeId = 1;
    int status = 1;
    int minLevel = 0;
    int createdAt = 0;
    bool acceptsApplicants = true;  // for a simulated leader
};

// One draw of the world, the same for the same seed and arguments.
std::uint64_t Roll(const RequestContext& context, std::string_view what, std::string_view who, std::int64_t when);
int RollBelow(const RequestContext& context, std::string_view what, std::string_view who, std::int64_t when, int bound);

// Brings the simulated players up to the request's time: they join, apply, decide, ask and give. Idempotent.
void Advance(RequestContext& context);

bool IsSimulated(std::string_view userId);
std::optional<std::string> TeamOf(const RequestContext& context, std::string_view userId);
std::optional<Team> FindTeam(const RequestContext& context, std::string_view teamId);
TeamRole RoleIn(const Team& team, std::string_view userId);
int MemberCount(const RequestContext& context, std::string_view teamId);
std::vector<std::string> MemberIds(const RequestContext& context, std::string_view teamId);
// With the members in the order the pages show them, and the applications waiting.
GuildInfoDTO Describe(const RequestContext& context, const Team& team);
GuildMemberDTO DescribeMember(const RequestContext& context, std::string_view userId, std::string_view teamId);
// How keen a simulated member is, from 0 (never plays) to 3.
int ActivityOf(const RequestContext& context, std::string_view userId);
// What a simulated member earned between the two moments, hour by hour.
int SimulatedStars(const RequestContext& context, std::string_view userId, int from, int to);

// Leaves any other team first. Marks the player as having been in a team.
void AddMember(RequestContext& context, const Team& team, const std::string& userId);
// Hands the lead on when the leader goes, and removes a team that nobody is left in.
void RemoveMember(RequestContext& context, const std::string& teamId, const std::string& userId);
void Record(RequestContext& context, std::string_view teamId, std::string_view kind, std::string_view userId,
            std::string_view otherUserId = {});

// The record of a kick or of a refused application, which keeps the player out of that team.
enum class Verdict { None = 0, Denied = 2, Kicked = 3 };
Verdict VerdictOn(const RequestContext& context, std::string_view teamId, std::string_view userId);
void SetVerdict(RequestContext& context, std::string_view teamId, std::string_view userId, Verdict verdict);

// The tournament of the player's team that the player has not claimed yet, if any; the sync answer carries it.
GuildTournamentDataDTO UnclaimedTournamentOf(RequestContext& context, std::string_view userId);
// The caller's stars held for levels not yet synced, counted for the team's running event as far as the levels now
// allow.
void CountHeldStars(RequestContext& context);

// What a request asks the team for.
enum class HelpKind { Lives = 30, SagaItems = 31 };

bool IsWaitingForHelp(const RequestContext& context, std::string_view userId);
// Closes the player's earlier request of that kind.
void OpenHelpRequest(RequestContext& context, const std::string& userId, const std::string& teamId, HelpKind kind,
                     int count, int at);
// One life or item from the sender, waiting for the receiver until the receiver's game has collected it.
WaitingHelpDTO Give(RequestContext& context, HelpKind kind, const std::string& requestId, const std::string& receiverId,
                    const std::string& senderId, const std::string& teamId, int remaining);

// The player's own limits on asking for and sending lives, as last stored.
void EchoHelpLimits(const RequestContext& context, int& nextRequestAt, int& sendWindowEnd, int& sendCount);
// Fills the team fields of the sync answer from the tables, which hold the truth about them.
void EchoGuildState(RequestContext& context, UserDataServerResponseDTO& copy);

void AddMembershipRoutes(Router& router);
void AddHelpRoutes(Router& router);
void AddEventRoutes(Router& router);

}  // namespace guild
}  // namespace tandix::backend
