/*
 * Describes backend records for tournaments, guild events, registration, levels, data sync and
 * cross promotion. They follow the same pattern as the live messages: default values plus a Fields
 * method that hands each key and member to a json::Fields visitor. Those with an envelope visit
 * the base's fields first, and LevelDTO is nested in ExitGameEventRequestDTO.
 */
#pragma once

#include <string>
#include <vector>

#include "player/network/wire/BlockDTO.h"
#include "player/network/wire/Envelope.h"
#include "player/network/wire/UserRecords.h"

namespace tandix {

// Records of the backend's data model that no endpoint carries.

struct GetTournamentInfoResponseDTO : BaseResponseDTO {
    int tournamentPoint = 0;
    int tournamentLeagueRank = 0;
    int seasonTournamentPoint = 0;
    std::string tournamentSeasonId;
    TournamentDataDTO tournamentData;

    void Fields(json::Fields& f) {
        BaseResponseDTO::Fields(f);
        f("tournamentPoint", tournamentPoint)("tournamentLeagueRank", tournamentLeagueRank);
        f("seasonTournamentPoint", seasonTournamentPoint)("tournamentSeasonId", tournamentSeasonId);
        f("tournamentData", tournamentData);
    }
};

// A request, although its name does not say so: it builds on BaseRequestDTO and sends the rank as
// an absolute value, not as a change.
struct SetTournamentRankDTO : BaseRequestDTO {
    int rank = 0;

    void Fields(json::Fields& f) {
        BaseRequestDTO::Fields(f);
        f("rank", rank);
    }
};

// Carries one of the amounts that UpdateEventsProgressRequestDTO sends together with the others,
// under the same key.
struct GetGuildStarChestRequestDTO : BaseRequestDTO {
    int guildChestStarAmountDelta = 0;

    void Fields(json::Fields& f) {
        BaseRequestDTO::Fields(f);
        f("guildChestStarAmountDelta", guildChestStarAmountDelta);
    }
};

struct GetGuildTournamentRequestDTO : BaseRequestDTO {
    int guildTournamentStarAmountDelta = 0;

    void Fields(json::Fields& f) {
        BaseRequestDTO::Fields(f);
        f("guildTournamentStarAmountDelta", guildTournamentStarAmountDelta);
    }
};

struct RegisterResponseDTO : BaseResponseDTO {
    // Starts as false, so a record that was never filled in does not pass for a completed
    // registration.
    bool success = false;
    std::string id;
    std::string password;
    std::string country;

    void Fields(json::Fields& f) {
        BaseResponseDTO::Fields(f);
        f("success", success)("id", id)("password", password)("country", country);
    }
};

struct LevelDTO {
    int level = 0;
    int version = 0;
    // Each block is visited through its own type, so a change to BlockDTO also changes the level
    // inside an exit event.
    std::vector<BlockDTO> blocks;

    void Fields(json::Fields& f) { f("level", level)("version", version)("blocks", blocks); }
};

struct ExitGameEventRequestDTO : BaseRequestDTO {
    std::string record;
    // Nested as a complete object under the key "level", so the level's number is found at
    // level.level and not beside the trophy.
    LevelDTO level;
    int trophy = 0;

    void Fields(json::Fields& f) {
        BaseRequestDTO::Fields(f);
        f("record", record)("level", level)("trophy", trophy);
    }
};

// Has no response envelope, so success is the one outcome it offers. The data member is a string,
// so any structure inside it needs a separate parsing step.
struct SyncResponseDTO {
    std::string data;
    std::string hash;
    std::string salt;
    bool success = false;

    void Fields(json::Fields& f) { f("data", data)("hash", hash)("salt", salt)("success", success); }
};

struct CrossPromotionDTO {
    std::string gameId;
    std::string videoId;
    std::string videoURL;
    std::string gameTitle;
    std::string googlePlayURL;
    std::string appStoreURL;
    // The rewarded video has its own pair of store links, independent of the plain pair above.
    std::string googlePlayURLRewardedVideo;
    std::string appStoreURLRewardedVideo;
    int updateTimestamp = 0;
    bool shouldShowCrossPromotionVideo = false;

    void Fields(json::Fields& f) {
        f("gameId", gameId)("videoId", videoId)("videoURL", videoURL)("gameTitle", gameTitle);
        f("googlePlayURL", googlePlayURL)("appStoreURL", appStoreURL);
        f("googlePlayURLRewardedVideo", googlePlayURLRewardedVideo);
        f("appStoreURLRewardedVideo", appStoreURLRewardedVideo)("updateTimestamp", updateTimestamp);
        f("shouldShowCrossPromotionVideo", shouldShowCrossPromotionVideo);
    }
};

}  // namespace tandix
