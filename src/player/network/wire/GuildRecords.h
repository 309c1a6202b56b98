/*
 * Defines the JSON records for finding, joining, running and applying to guilds. Each record
 * describes itself through Fields, which hands its members to a json::Fields visitor next to their
 * wire keys, so the quoted strings, not the C++ names, fix the format. Records that travel as
 * whole messages derive from BaseRequestDTO or BaseResponseDTO and list the base's fields before
 * their own, while members and applicants are plain parts without an envelope. GuildDTO nests
 * those parts, and GuildInfoDTO joins a guild to its id, both as an answer and as an entry of a
 * list answer.
 */
#pragma once

#include <string>
#include <vector>

#include "player/network/wire/Envelope.h"

namespace tandix {

// Nested in GuildDTO::members. With no base record it adds no envelope fields to the array's
// entries.
struct GuildMemberDTO {
    std::string memberId;
    std::string facebookId;
    std::string nickname;
    std::string countryCode;
    std::string battlePassId;
    // The numbers and the flag need their initialisers: without them a default-created record
    // would hold indeterminate values here.
    int battlePassEndTimestamp = 0;
    int currentLevel = 0;
    int highScore = 0;
    int guildScore = 0;
    int weeklyHelp = 0;
    int joinTimestamp = 0;
    bool isPro = false;

    // A member added to the struct must be added here too, or it never reaches the visitor. The
    // calls can be chained because each returns something that takes the next pair.
    void Fields(json::Fields& f) {
        f("memberId", memberId)("facebookId", facebookId)("nickname", nickname)("countryCode", countryCode);
        f("battlePassId", battlePassId)("battlePassEndTimestamp", battlePassEndTimestamp)("currentLevel", currentLevel);
        f("highScore", highScore)("guildScore", guildScore)("weeklyHelp", weeklyHelp)("joinTimestamp", joinTimestamp);
        f("isPro", isPro);
    }
};

// Nested in GuildDTO::appliedUsers. The person's id goes under "userId" here but under "memberId"
// in GuildMemberDTO, so the two records cannot stand in for each other.
struct ApplyGuildUserDTO {
    std::string userId;
    std::string nickname;
    std::string socketId;
    int applyTimestamp = 0;

    void Fields(json::Fields& f) {
        f("userId", userId)("nickname", nickname)("socketId", socketId)("applyTimestamp", applyTimestamp);
    }
};

// Holds no id of its own; GuildInfoDTO keeps it alongside. Code that passes a bare GuildDTO around
// has to carry the guild's id separately.
struct GuildDTO {
    std::string guildName;
    std::string guildDescription;
    std::string countryCode;
    std::string leaderMemberId;
    std::string coLeaderMemberId;
    int minLevelRequirement = 0;
    int badgeId = 0;
    int status = 0;
    // Both totals are wire values in their own right. Nothing here derives them from `members`, so
    // editing that list leaves them as they were.
    int totalGuildScore = 0;
    int totalWeeklyHelp = 0;
    std::vector<GuildMemberDTO> members;
    std::vector<ApplyGuildUserDTO> appliedUsers;

    void Fields(json::Fields& f) {
        f("guildName", guildName)("guildDescription", guildDescription)("countryCode", countryCode);
        f("leaderMemberId", leaderMemberId)("coLeaderMemberId", coLeaderMemberId);
        f("minLevelRequirement", minLevelRequirement)("badgeId", badgeId)("status", status);
        f("totalGuildScore", totalGuildScore)("totalWeeklyHelp", totalWeeklyHelp)("members", members);
        f("appliedUsers", appliedUsers);
    }
};

struct GuildInfoDTO : BaseResponseDTO {
    std::string guildId;
    GuildDTO guild;

    void Fields(json::Fields& f) {
        // This Fields takes the place of the base's, so the explicit call is what brings in the
        // envelope's fields; without it they would drop out of the message. The same holds for the
        // other derived records.
        BaseResponseDTO::Fields(f);
        f("guildId", guildId)("guild", guild);
    }
};

// The entries are response records themselves, so each one lists the envelope's fields again
// inside the array, apart from those of the outer answer.
struct GetGuildsResponseDTO : BaseResponseDTO {
    std::vector<GuildInfoDTO> guilds;

    void Fields(json::Fields& f) {
        BaseResponseDTO::Fields(f);
        f("guilds", guilds);
    }
};

// --- Finding, joining and leaving ---

struct GetSuggestedGuildsRequestDTO : BaseRequestDTO {
    std::string countryCode;

    void Fields(json::Fields& f) {
        BaseRequestDTO::Fields(f);
        f("countryCode", countryCode);
    }
};

struct SearchAppropriateGuildsRequestDTO : BaseRequestDTO {
    std::string countryCode;
    std::string searchGuildPattern;

    void Fields(json::Fields& f) {
        BaseRequestDTO::Fields(f);
        f("countryCode", countryCode)("searchGuildPattern", searchGuildPattern);
    }
};

struct GetGuildRequestDTO : BaseRequestDTO {
    std::string guildId;

    void Fields(json::Fields& f) {
        BaseRequestDTO::Fields(f);
        f("guildId", guildId);
    }
};

// Same shape as GetGuildRequestDTO. Only the C++ type tells the two apart, as no field names the
// action.
struct JoinGuildRequestDTO : BaseRequestDTO {
    std::string guildId;

    void Fields(json::Fields& f) {
        BaseRequestDTO::Fields(f);
        f("guildId", guildId);
    }
};

// Unlike joining, leaving lists the country beside the guild id, so the caller must have both at
// hand.
struct LeaveGuildRequestDTO : BaseRequestDTO {
    std::string guildId;
    std::string countryCode;

    void Fields(json::Fields& f) {
        BaseRequestDTO::Fields(f);
        f("guildId", guildId)("countryCode", countryCode);
    }
};

// --- Running a guild ---

struct CreateGuildRequestDTO : BaseRequestDTO {
    std::string guildName;
    std::string guildDescription;
    std::string countryCode;
    int minLevelRequirement = 0;
    int badgeId = 0;
    int status = 0;

    void Fields(json::Fields& f) {
        BaseRequestDTO::Fields(f);
        f("guildName", guildName)("guildDescription", guildDescription)("countryCode", countryCode);
        f("minLevelRequirement", minLevelRequirement)("badgeId", badgeId)("status", status);
    }
};

// Lists neither the country nor the badge, so an update cannot carry a change to them. The other
// values are plain, not optional: a minLevelRequirement left at 0 looks the same as one set to 0,
// so fill in every field, including those meant to stay as they are.
struct UpdateGuildRequestDTO : BaseRequestDTO {
    std::string guildId;
    std::string guildName;
    std::string guildDescription;
    int minLevelRequirement = 0;
    int status = 0;

    void Fields(json::Fields& f) {
        BaseRequestDTO::Fields(f);
        f("guildId", guildId)("guildName", guildName)("guildDescription", guildDescription);
        f("minLevelRequirement", minLevelRequirement)("status", status);
    }
};

// The target's key differs between promoting, demoting and kicking (promoteUserId, demoteUserId,
// kickUserId), which is why these requests have separate records although their shape is the same.
struct PromoteGuildMemberRequestDTO : BaseRequestDTO {
    std::string promoteUserId;
    std::string guildId;

    void Fields(json::Fields& f) {
        BaseRequestDTO::Fields(f);
        f("promoteUserId", promoteUserId)("guildId", guildId);
    }
};

struct DemoteGuildMemberRequestDTO : BaseRequestDTO {
    std::string demoteUserId;
    std::string guildId;

    void Fields(json::Fields& f) {
        BaseRequestDTO::Fields(f);
        f("demoteUserId", demoteUserId)("guildId", guildId);
    }
};

struct KickGuildMemberRequestDTO : BaseRequestDTO {
    std::string kickUserId;
    std::string guildId;

    void Fields(json::Fields& f) {
        BaseRequestDTO::Fields(f);
        f("kickUserId", kickUserId)("guildId", guildId);
    }
};

// --- Applications ---

struct CheckAppliedGuildsRequestDTO : BaseRequestDTO {
    std::vector<std::string> appliedGuilds;

    void Fields(json::Fields& f) {
        BaseRequestDTO::Fields(f);
        f("appliedGuilds", appliedGuilds);
    }
};

// Uses the same "appliedGuilds" key as the request and adds one guild id. A fresh record has both
// empty, so test the envelope before reading meaning into empty values.
struct CheckAppliedGuildsResponseDTO : BaseResponseDTO {
    std::string guildId;
    std::vector<std::string> appliedGuilds;

    void Fields(json::Fields& f) {
        BaseResponseDTO::Fields(f);
        f("guildId", guildId)("appliedGuilds", appliedGuilds);
    }
};

struct ApplyGuildRequestDTO : BaseRequestDTO {
    std::string guildId;

    void Fields(json::Fields& f) {
        BaseRequestDTO::Fields(f);
        f("guildId", guildId);
    }
};

struct ApplyGuildResponseDTO : BaseResponseDTO {
    std::string guildId;

    void Fields(json::Fields& f) {
        BaseResponseDTO::Fields(f);
        f("guildId", guildId);
    }
};

// Names the applicant and the guild; rejecting uses the same two keys in a record of its own.
struct AcceptApplyGuildRequestDTO : BaseRequestDTO {
    std::string applyUserId;
    std::string guildId;

    void Fields(json::Fields& f) {
        BaseRequestDTO::Fields(f);
        f("applyUserId", applyUserId)("guildId", guildId);
    }
};

struct AcceptApplyGuildResponseDTO : BaseResponseDTO {
    std::string guildId;

    void Fields(json::Fields& f) {
        BaseResponseDTO::Fields(f);
        f("guildId", guildId);
    }
};

struct RejectApplyGuildRequestDTO : BaseRequestDTO {
    std::string applyUserId;
    std::string guildId;

    void Fields(json::Fields& f) {
        BaseRequestDTO::Fields(f);
        f("applyUserId", applyUserId)("guildId", guildId);
    }
};

struct RejectApplyGuildResponseDTO : BaseResponseDTO {
    std::string guildId;

    void Fields(json::Fields& f) {
        BaseResponseDTO::Fields(f);
        f("guildId", guildId);
    }
};

}  // namespace tandix
