/*
 * Defines the messages and rows for leaderboards, tournaments, event progress and stickers as
 * plain structs with default values. Each struct lists its members in a Fields method that pairs a
 * wire key with the member, and a json::Fields visitor walks that list. Rows such as PlayerDTO sit
 * in vectors inside the responses. Requests and complete responses build on BaseRequestDTO or
 * BaseResponseDTO and visit the base's fields before their own. The structs check nothing
 * themselves, so agreement between members is up to the code that fills them.
 */
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "player/network/wire/Envelope.h"
#include "player/network/wire/UserRecords.h"

namespace tandix {

// --- Leaderboards ---

struct PlayerDTO {
    std::string userId;
    std::string nickname;
    std::string countryCode;
    std::string teamId;
    std::string teamName;
    std::string battlePassId;
    int battlePassEndTimestamp = 0;
    // The place travels with the row, so a reader need not derive it from the row's index in the
    // list.
    int rank = 0;
    int currentLevel = 0;
    int highScore = 0;
    bool isPro = false;
    std::string sticker;

    // The compiler does not compare a key with its member's name. Renaming a member leaves the
    // wire key as it is, and a new member takes part only once it is listed here.
    void Fields(json::Fields& f) {
        f("userId", userId)("nickname", nickname)("countryCode", countryCode)("teamId", teamId)("teamName", teamName);
        f("battlePassId", battlePassId)("battlePassEndTimestamp", battlePassEndTimestamp)("rank", rank);
        f("currentLevel", currentLevel)("highScore", highScore)("isPro", isPro)("sticker", sticker);
    }
};

struct TeamLeaderboardDTO {
    std::string teamId;
    std::string teamName;
    std::string teamDescription;
    std::string countryCode;
    int teamRank = 0;
    int badgeId = 0;
    int totalTeamScore = 0;

    void Fields(json::Fields& f) {
        f("teamId", teamId)("teamName", teamName)("teamDescription", teamDescription)("countryCode", countryCode);
        f("teamRank", teamRank)("badgeId", badgeId)("totalTeamScore", totalTeamScore);
    }
};

// Holds the same members as PlayerDTO except rank, visited in the same relative order. The two
// types are not related in code, so a change to a shared player field has to be made in both.
struct FriendLeaderboardDTO {
    std::string userId;
    std::string nickname;
    std::string countryCode;
    std::string teamId;
    std::string teamName;
    std::string battlePassId;
    int battlePassEndTimestamp = 0;
    int currentLevel = 0;
    int highScore = 0;
    bool isPro = false;
    std::string sticker;

    void Fields(json::Fields& f) {
        f("userId", userId)("nickname", nickname)("countryCode", countryCode)("teamId", teamId)("teamName", teamName);
        f("battlePassId", battlePassId)("battlePassEndTimestamp", battlePassEndTimestamp)("currentLevel", currentLevel);
        f("highScore", highScore)("isPro", isPro)("sticker", sticker);
    }
};

// One board nested in GetAllLeaderboardsResponseDTO. It has no response envelope of its own, and
// leaderboardType is what tells one board in that list from another.
struct UserLeaderboardResponseDTO {
    std::string leaderboardType;
    std::vector<PlayerDTO> leaderboard;

    void Fields(json::Fields& f) { f("leaderboardType", leaderboardType)("leaderboard", leaderboard); }
};

// Its keys differ from those of the user board (teamLeaderboardType and teamLeaderboard), so the
// two kinds cannot stand in for each other.
struct TeamLeaderboardResponseDTO {
    std::string teamLeaderboardType;
    std::vector<TeamLeaderboardDTO> teamLeaderboard;

    void Fields(json::Fields& f) { f("teamLeaderboardType", teamLeaderboardType)("teamLeaderboard", teamLeaderboard); }
};

// Unlike the user and team boards, this one extends BaseResponseDTO, so each entry in a list of
// these carries its own envelope fields.
struct FriendLeaderboardResponseDTO : BaseResponseDTO {
    std::vector<FriendLeaderboardDTO> friendLeaderboard;

    void Fields(json::Fields& f) {
        // A derived Fields replaces the inherited one for callers of this type. Without this
        // explicit call the envelope's fields would be skipped.
        BaseResponseDTO::Fields(f);
        f("friendLeaderboard", friendLeaderboard);
    }
};

struct GetAllLeaderboardsRequestDTO : BaseRequestDTO {
    // An empty optional and an empty string are different values here, so code that fills the
    // request must not use "" to mean an unknown team.
    std::optional<std::string> teamId;  // null for a member whose team is not known here
    std::string countryCode;

    void Fields(json::Fields& f) {
        BaseRequestDTO::Fields(f);
        f("teamId", teamId)("countryCode", countryCode);
    }
};

// The three lists are separate, and each one starts empty. An empty list therefore does not say
// whether the board was absent or had no entries.
struct GetAllLeaderboardsResponseDTO : BaseResponseDTO {
    std::vector<UserLeaderboardResponseDTO> leaderboards;
    std::vector<TeamLeaderboardResponseDTO> teamLeaderboards;
    std::vector<FriendLeaderboardResponseDTO> friendLeaderboards;

    void Fields(json::Fields& f) {
        BaseResponseDTO::Fields(f);
        f("leaderboards", leaderboards)("teamLeaderboards", teamLeaderboards)("friendLeaderboards", friendLeaderboards);
    }
};

struct LevelCompleteRequestDTO : BaseRequestDTO {
    int level = 0;
    int highScore = 0;
    std::string nickname;
    std::string countryCode;

    void Fields(json::Fields& f) {
        BaseRequestDTO::Fields(f);
        f("level", level)("highScore", highScore)("nickname", nickname)("countryCode", countryCode);
    }
};

// --- Tournaments ---

struct TournamentPlayerDTO {
    std::string userId;
    std::string nickname;
    std::string countryCode;
    std::string battlePassId;
    int battlePassEndTimestamp = 0;
    int rank = 0;
    // Tournament rows are scored by stars, where PlayerDTO carries a level and a high score.
    int starAmount = 0;
    bool isPro = false;
    std::string sticker;

    void Fields(json::Fields& f) {
        f("userId", userId)("nickname", nickname)("countryCode", countryCode)("battlePassId", battlePassId);
        f("battlePassEndTimestamp", battlePassEndTimestamp)("rank", rank)("starAmount", starAmount)("isPro", isPro);
        f("sticker", sticker);
    }
};

struct TournamentRewardDTO {
    int proPassAmount = 0;
    int goldRewardAmount = 0;
    // Held by value, so a reward has a booster entry even when it grants none; the entry's own
    // contents have to show that.
    PowerUpDTO powerUpReward;

    void Fields(json::Fields& f) {
        f("proPassAmount", proPassAmount)("goldRewardAmount", goldRewardAmount)("powerUpReward", powerUpReward);
    }
};

struct GetTournamentRequestDTO : BaseRequestDTO {
    bool tournamentActive = false;
    // A change in stars, not a total: going from 40 to 55 stars is sent as 15, and the default 0
    // reports no change.
    int starAmountDelta = 0;

    void Fields(json::Fields& f) {
        BaseRequestDTO::Fields(f);
        f("tournamentActive", tournamentActive)("starAmountDelta", starAmountDelta);
    }
};

// The two flags are independent members, so all four combinations can be represented. Read them
// before using the data and lists below, which exist with default contents in every case.
struct GetTournamentResponseDTO : BaseResponseDTO {
    bool isJoinedToTournament = false;
    bool isTournamentFinished = false;
    TournamentDataDTO tournamentData;
    std::vector<TournamentRewardDTO> tournamentRewards;
    std::vector<TournamentPlayerDTO> tournament;  // the ranking

    void Fields(json::Fields& f) {
        BaseResponseDTO::Fields(f);
        f("isJoinedToTournament", isJoinedToTournament)("isTournamentFinished", isTournamentFinished);
        f("tournamentData", tournamentData)("tournamentRewards", tournamentRewards)("tournament", tournament);
    }
};

struct ClaimTournamentRewardResponseDTO : BaseResponseDTO {
    int tokensAvailable = 0;

    void Fields(json::Fields& f) {
        BaseResponseDTO::Fields(f);
        f("tokensAvailable", tokensAvailable);
    }
};

// Has the same shape as ClaimTournamentRewardResponseDTO but is a separate type, so a field added
// to one does not appear in the other.
struct ConvertBadgeResponseDTO : BaseResponseDTO {
    int tokensAvailable = 0;

    void Fields(json::Fields& f) {
        BaseResponseDTO::Fields(f);
        f("tokensAvailable", tokensAvailable);
    }
};

// Reports progress for three events in one request. Each amount is a separate change, so 5 stars
// that count for all of them are written into all three members.
struct UpdateEventsProgressRequestDTO : BaseRequestDTO {
    int starAmountDelta = 0;
    int guildChestStarAmountDelta = 0;
    int guildTournamentStarAmountDelta = 0;

    void Fields(json::Fields& f) {
        BaseRequestDTO::Fields(f);
        f("starAmountDelta", starAmountDelta)("guildChestStarAmountDelta", guildChestStarAmountDelta);
        f("guildTournamentStarAmountDelta", guildTournamentStarAmountDelta);
    }
};

struct UpdateEventsProgressResponseDTO : BaseResponseDTO {
    // The three codes stand beside the envelope, one for each amount in the request, so one event
    // can be refused while another is accepted. They start at OK, which means a code that was
    // never filled in reads as success.
    ReturnCodes updateTournamentProgressReturnCode = ReturnCodes::OK;
    ReturnCodes updateGuildStarChestProgressReturnCode = ReturnCodes::OK;
    ReturnCodes updateGuildTournamentProgressReturnCode = ReturnCodes::OK;

    void Fields(json::Fields& f) {
        BaseResponseDTO::Fields(f);
        f("updateTournamentProgressReturnCode", updateTournamentProgressReturnCode);
        f("updateGuildStarChestProgressReturnCode", updateGuildStarChestProgressReturnCode);
        f("updateGuildTournamentProgressReturnCode", updateGuildTournamentProgressReturnCode);
    }
};

// --- Stickers ---

struct ClaimStickerRewardRequestDTO : BaseRequestDTO {
    std::string eventId;
    std::vector<std::string> stickerIds;

    void Fields(json::Fields& f) {
        BaseRequestDTO::Fields(f);
        f("eventId", eventId)("stickerIds", stickerIds);
    }
};

struct ClaimStickerRewardResponseDTO : BaseResponseDTO {
    // Lists stickers as records, whereas the request names them by plain id strings.
    std::vector<UnmintedStickersDTO> unmintedStickers;

    void Fields(json::Fields& f) {
        BaseResponseDTO::Fields(f);
        f("unmintedStickers", unmintedStickers);
    }
};

struct SetLeaderboardStickerRequestDTO : BaseRequestDTO {
    std::string sticker;

    void Fields(json::Fields& f) {
        BaseRequestDTO::Fields(f);
        f("sticker", sticker);
    }
};

}  // namespace tandix
