/*
 * Defines the JSON records for a player's profile: nickname, country, statistics, the pro flag,
 * Facebook connection and referrals. Whether a record is sent or received follows from its base,
 * BaseRequestDTO or BaseResponseDTO, and not always from its name. The geolocation answer has no
 * such base and judges success by its own status text. Derived records list the envelope's fields
 * first, then their own.
 */
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "player/network/wire/Envelope.h"
#include "player/network/wire/UserRecords.h"
#include "player/record/PlayerStatsDTO.h"

namespace tandix {

struct SetNicknameRequestDTO : BaseRequestDTO {
    std::string nickname;

    void Fields(json::Fields& f) {
        BaseRequestDTO::Fields(f);
        f("nickname", nickname);
    }
};

// The answer to a nickname change. Show this text rather than the one that was sent, as the two
// may differ.
struct NicknameInfoDTO : BaseResponseDTO {
    std::string nickname;  // as the server stored it

    void Fields(json::Fields& f) {
        BaseResponseDTO::Fields(f);
        f("nickname", nickname);
    }
};

struct ProfanityCheckRequestDTO : BaseRequestDTO {
    std::string payload;  // the text to test

    void Fields(json::Fields& f) {
        BaseRequestDTO::Fields(f);
        f("payload", payload);
    }
};

struct ProfanityCheckInfoDTO : BaseResponseDTO {
    // Read this together with `wasCleaned`; on its own the text does not say whether anything was
    // altered.
    std::string cleaned;
    bool wasCleaned = false;  // true: the text is not acceptable as it stands

    void Fields(json::Fields& f) {
        BaseResponseDTO::Fields(f);
        f("cleaned", cleaned)("wasCleaned", wasCleaned);
    }
};

struct SetCountryRequestDTO : BaseRequestDTO {
    std::string countryCode;

    void Fields(json::Fields& f) {
        BaseRequestDTO::Fields(f);
        f("countryCode", countryCode);
    }
};

// The key is "country" here but "countryCode" in the request, so the two records cannot share a
// field list.
struct SetCountryResponseDTO : BaseResponseDTO {
    std::string country;

    void Fields(json::Fields& f) {
        BaseResponseDTO::Fields(f);
        f("country", country);
    }
};

// The answer of the geolocation service.
struct FindCountryResponseDTO {
    std::string status;
    std::string country;
    std::string countryCode;

    // An exact, case-sensitive match. A fresh record has an empty status and so counts as a
    // failure; check this before using the country fields.
    bool IsSuccess() const { return status == "success"; }

    void Fields(json::Fields& f) { f("status", status)("country", country)("countryCode", countryCode); }
};

struct SendGameInstallRequestDTO : BaseRequestDTO {
    std::string adId;

    void Fields(json::Fields& f) {
        BaseRequestDTO::Fields(f);
        f("adId", adId);
    }
};

struct GetPlayerStatsRequestDTO : BaseRequestDTO {
    std::string playerId;

    void Fields(json::Fields& f) {
        BaseRequestDTO::Fields(f);
        f("playerId", playerId);
    }
};

// The server sends the statistics bare, so the return code is never OK: `playerStats` alone tells the outcome.
struct GetPlayerStatsResponseDTO : BaseResponseDTO {
    // An optional keeps "no statistics" apart from statistics that are all zero, which a plain
    // PlayerStatsDTO could not do.
    std::optional<PlayerStatsDTO> playerStats;

    void Fields(json::Fields& f) {
        BaseResponseDTO::Fields(f);
        f("playerStats", playerStats);
    }
};

// A request, as its base shows, even though the name does not say so.
struct SetIsProDTO : BaseRequestDTO {
    bool isPro = false;

    void Fields(json::Fields& f) {
        BaseRequestDTO::Fields(f);
        f("isPro", isPro);
    }
};

struct FbConnectRequestDTO : BaseRequestDTO {
    std::string jwt;
    std::string fbId;
    std::string accessToken;

    void Fields(json::Fields& f) {
        BaseRequestDTO::Fields(f);
        f("jwt", jwt)("fbId", fbId)("accessToken", accessToken);
    }
};

struct FbConnectResponseDTO : BaseResponseDTO {
    // A flag of its own beside the envelope's result. It starts as false, so the account fields
    // below should be read only once it is true.
    bool success = false;
    std::string userId;
    std::string password;
    std::string nickname;
    int trophy = 0;

    void Fields(json::Fields& f) {
        BaseResponseDTO::Fields(f);
        f("success", success)("userId", userId)("password", password)("nickname", nickname)("trophy", trophy);
    }
};

// --- Referrals ---

struct AddReferralFriendRequestDTO : BaseRequestDTO {
    std::string referrerUserId;
    std::string userAdId;

    void Fields(json::Fields& f) {
        BaseRequestDTO::Fields(f);
        f("referrerUserId", referrerUserId)("userAdId", userAdId);
    }
};

// Brings nothing beyond the envelope, so the inherited Fields is enough.
struct AddReferralFriendResponseDTO : BaseResponseDTO {};

struct ClaimReferralGiftsRequestDTO : BaseRequestDTO {
    // One message can claim the gifts of several users.
    std::vector<std::string> claimUserIds;

    void Fields(json::Fields& f) {
        BaseRequestDTO::Fields(f);
        f("claimUserIds", claimUserIds);
    }
};

struct ClaimReferralGiftsResponseDTO : BaseResponseDTO {
    // Lists what is left, not what was claimed, so it can replace a locally held list; an empty
    // one then means that no gifts remain.
    std::vector<ReferralGiftDTO> remainingReferralGifts;

    void Fields(json::Fields& f) {
        BaseResponseDTO::Fields(f);
        f("remainingReferralGifts", remainingReferralGifts);
    }
};

}  // namespace tandix
