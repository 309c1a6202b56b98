/*
 * Holds the records of the two guild events, star chest and tournament, and of the poll that asks
 * which one is running. Each event has a response carrying guild, members and state, and a claim
 * request with its answer. GetActiveGuildEventResponseDTO nests the full responses of both events,
 * so one call can bring everything. Responses list the envelope of BaseResponseDTO before their
 * own fields, and so carry their own return code.
 */
#pragma once

#include <string>
#include <vector>

#include "player/network/wire/Envelope.h"
#include "player/network/wire/UserRecords.h"

namespace tandix {

// None is 0, so a value-initialized field means that no event is running.
enum class GuildEventTypes { None = 0, GuildStarChest = 1, GuildTournament = 2 };

// --- Star chest ---

struct GuildStarChestDataDTO {
    std::string guildStarChestId;
    int endTimestamp = 0;
    int requiredStarCount = 0;
    int totalCollectedStarCount = 0;
    // Stored as received and not worked out from the counts: with requiredStarCount 500 and
    // totalCollectedStarCount 500 it still reads false unless the sender set it.
    bool isCompleted = false;
    // To be matched against memberId in GuildStarChestDTO::members, not against facebookId or
    // nickname.
    std::vector<std::string> earnedRewardChestMembers;  // member ids

    void Fields(json::Fields& f) {
        f("guildStarChestId", guildStarChestId)("endTimestamp", endTimestamp)("requiredStarCount", requiredStarCount);
        f("totalCollectedStarCount", totalCollectedStarCount)("isCompleted", isCompleted);
        f("earnedRewardChestMembers", earnedRewardChestMembers);
    }
};

struct GuildStarChestMemberDTO {
    std::string memberId;
    std::string facebookId;
    std::string nickname;
    std::string countryCode;
    std::string battlePassId;
    int battlePassEndTimestamp = 0;
    int collectedStarCount = 0;
    bool isPro = false;

    void Fields(json::Fields& f) {
        f("memberId", memberId)("facebookId", facebookId)("nickname", nickname)("countryCode", countryCode);
        f("battlePassId", battlePassId)("battlePassEndTimestamp", battlePassEndTimestamp);
        f("collectedStarCount", collectedStarCount)("isPro", isPro);
    }
};

struct GuildStarChestDTO {
    std::string guildName;
    std::string guildDescription;
    std::string countryCode;
    std::string leaderMemberId;
    std::string coLeaderMemberId;
    int badgeId = 0;
    GuildStarChestDataDTO starChestData;
    std::vector<GuildStarChestMemberDTO> members;

    void Fields(json::Fields& f) {
        f("guildName", guildName)("guildDescription", guildDescription)("countryCode", countryCode);
        f("leaderMemberId", leaderMemberId)("coLeaderMemberId", coLeaderMemberId)("badgeId", badgeId);
        f("starChestData", starChestData)("members", members);
    }
};

struct GuildStarChestRewardDTO {
    // A default reward grants nothing: both amounts are 0 and the list is empty.
    int lifeRewardAmount = 0;
    int goldRewardAmount = 0;
    std::vector<PowerUpDTO> powerUpRewardList;

    void Fields(json::Fields& f) {
        f("lifeRewardAmount", lifeRewardAmount)("goldRewardAmount", goldRewardAmount);
        f("powerUpRewardList", powerUpRewardList);
    }
};

struct GetGuildStarChestResponseDTO : BaseResponseDTO {
    std::string guildId;
    // The end time also appears inside guildStarChest.starChestData. The two are independent
    // fields, so setting one leaves the other unchanged.
    int guildStarChestEndTimestamp = 0;
    GuildStarChestDTO guildStarChest;

    void Fields(json::Fields& f) {
        BaseResponseDTO::Fields(f);
        f("guildId", guildId)("guildStarChestEndTimestamp", guildStarChestEndTimestamp);
        f("guildStarChest", guildStarChest);
    }
};

// Adds no fields and inherits Fields, so only the salt is sent. The request does not name a chest;
// the answer does, in lastClaimedGuildStarChestId.
struct ClaimGuildStarChestRequestDTO : BaseRequestDTO {};

struct ClaimGuildStarChestResponseDTO : BaseResponseDTO {
    std::string lastClaimedGuildStarChestId;
    GuildStarChestRewardDTO guildStarChestReward;

    void Fields(json::Fields& f) {
        BaseResponseDTO::Fields(f);
        f("lastClaimedGuildStarChestId", lastClaimedGuildStarChestId)("guildStarChestReward", guildStarChestReward);
    }
};

// --- Guild tournament ---

struct GuildTournamentMemberDTO {
    std::string memberId;
    std::string facebookId;
    std::string nickname;
    std::string countryCode;
    std::string battlePassId;
    int battlePassEndTimestamp = 0;
    // Counterpart of collectedStarCount in the star chest member, under another key. This record
    // also has no isPro, so the two member types cannot stand in for each other.
    int collectedTournamentStarCount = 0;

    void Fields(json::Fields& f) {
        f("memberId", memberId)("facebookId", facebookId)("nickname", nickname)("countryCode", countryCode);
        f("battlePassId", battlePassId)("battlePassEndTimestamp", battlePassEndTimestamp);
        f("collectedTournamentStarCount", collectedTournamentStarCount);
    }
};

struct GuildTournamentDTO {
    std::string guildName;
    std::string guildDescription;
    std::string countryCode;
    std::string leaderMemberId;
    std::string coLeaderMemberId;
    int badgeId = 0;
    std::vector<GuildTournamentMemberDTO> members;

    void Fields(json::Fields& f) {
        f("guildName", guildName)("guildDescription", guildDescription)("countryCode", countryCode);
        f("leaderMemberId", leaderMemberId)("coLeaderMemberId", coLeaderMemberId)("badgeId", badgeId);
        f("members", members);
    }
};

// Gold only, while a star chest reward also has lives and power-ups.
struct GuildTournamentRewardDTO {
    int goldRewardAmount = 0;

    void Fields(json::Fields& f) { f("goldRewardAmount", goldRewardAmount); }
};

// A whole guild as one line of the ranking, without its members, unlike GuildTournamentDTO.
struct GuildTournamentTeamDTO {
    std::string teamId;
    std::string teamName;
    std::string teamDescription;
    std::string countryCode;
    int teamRank = 0;
    int badgeId = 0;
    int starAmount = 0;

    void Fields(json::Fields& f) {
        f("teamId", teamId)("teamName", teamName)("teamDescription", teamDescription)("countryCode", countryCode);
        f("teamRank", teamRank)("badgeId", badgeId)("starAmount", starAmount);
    }
};

struct GetGuildTournamentResponseDTO : BaseResponseDTO {
    std::string guildId;
    int guildTournamentEndTimestamp = 0;
    bool isJoinedToTournament = false;
    bool isTournamentFinished = false;
    GuildTournamentDTO guildTournament;
    // This type comes from an included header, as PowerUpDTO does. Both are held by value or in a
    // vector, so their full definitions have to be included.
    GuildTournamentDataDTO guildTournamentData;
    std::vector<GuildTournamentRewardDTO> guildTournamentRewards;
    std::vector<GuildTournamentTeamDTO> guildTournamentRanking;

    void Fields(json::Fields& f) {
        BaseResponseDTO::Fields(f);
        f("guildId", guildId)("guildTournamentEndTimestamp", guildTournamentEndTimestamp);
        f("isJoinedToTournament", isJoinedToTournament)("isTournamentFinished", isTournamentFinished);
        f("guildTournament", guildTournament)("guildTournamentData", guildTournamentData);
        f("guildTournamentRewards", guildTournamentRewards)("guildTournamentRanking", guildTournamentRanking);
    }
};

struct ClaimGuildTournamentRequestDTO : BaseRequestDTO {};

struct ClaimGuildTournamentResponseDTO : BaseResponseDTO {
    // Unlike the star chest claim, this answer carries no reward. Code that shows the gold has to
    // take it from elsewhere, such as guildTournamentRewards in GetGuildTournamentResponseDTO.
    std::string lastClaimedGuildTournamentId;

    void Fields(json::Fields& f) {
        BaseResponseDTO::Fields(f);
        f("lastClaimedGuildTournamentId", lastClaimedGuildTournamentId);
    }
};

// --- Whichever of the two is running ---

struct GetActiveGuildEventRequestDTO : BaseRequestDTO {
    // An amount gained since the last report, not a total: after 12 stars were reported, 5 more
    // are sent as 5, not 17. With 0 in both deltas the request only asks for the running event.
    int guildChestStarAmountDelta = 0;
    int guildTournamentStarAmountDelta = 0;

    void Fields(json::Fields& f) {
        BaseRequestDTO::Fields(f);
        f("guildChestStarAmountDelta", guildChestStarAmountDelta);
        f("guildTournamentStarAmountDelta", guildTournamentStarAmountDelta);
    }
};

struct GetActiveGuildEventResponseDTO : BaseResponseDTO {
    // Tells which of the nested responses below to read; both are present as members whatever its
    // value.
    GuildEventTypes activeGuildEventType{};
    int guildStarChestEndTimestamp = 0;
    int guildTournamentEndTimestamp = 0;
    // Has an envelope of its own, separate from the outer one. A nested response that was never
    // filled in keeps the default InternalServerError, so its IsOk() is false even when the outer
    // answer's is true. Check the outer code first, then the event type, then the nested code.
    GetGuildStarChestResponseDTO guildStarChestResponse;
    GetGuildTournamentResponseDTO guildTournamentResponse;

    void Fields(json::Fields& f) {
        BaseResponseDTO::Fields(f);
        f("activeGuildEventType", activeGuildEventType)("guildStarChestEndTimestamp", guildStarChestEndTimestamp);
        f("guildTournamentEndTimestamp", guildTournamentEndTimestamp)("guildStarChestResponse", guildStarChestResponse);
        f("guildTournamentResponse", guildTournamentResponse);
    }
};

}  // namespace tandix
