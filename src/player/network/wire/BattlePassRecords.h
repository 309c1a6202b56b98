/*
 * Defines the request and response bodies of the battle pass calls. Requests build on
 * BaseRequestDTO and responses on BaseResponseDTO, and each response carries a whole
 * BattlePassDataDTO, so the caller receives the full pass state and not just the change.
 */
#pragma once

#include "player/network/wire/BattlePassDataDTO.h"
#include "player/network/wire/Envelope.h"

namespace tandix {

// Adds no fields, so it is written with the base record's Fields alone.
struct GetBattlePassEventRequestDTO : BaseRequestDTO {};

struct GetBattlePassEventResponseDTO : BaseResponseDTO {
    BattlePassDataDTO battlePassData;

    void Fields(json::Fields& f) {
        // Fields here hides the base version, so without this call the envelope's own fields would
        // be left out.
        BaseResponseDTO::Fields(f);
        f("battlePassData", battlePassData);
    }
};

struct ClaimBattlePassFreeRewardRequestDTO : BaseRequestDTO {
    // An int and not a bool, so it is written as a number, 0 unless the caller sets it.
    int isDevelopment = 0;
    int battlePassClaimFreeRewardIndex = 0;

    void Fields(json::Fields& f) {
        BaseRequestDTO::Fields(f);
        f("isDevelopment", isDevelopment)("battlePassClaimFreeRewardIndex", battlePassClaimFreeRewardIndex);
    }
};

struct ClaimBattlePassFreeRewardResponseDTO : BaseResponseDTO {
    // Travels beside the pass data, which has its own list of claimed free indexes.
    int battlePassLastClaimFreeRewardIndex = 0;
    BattlePassDataDTO battlePassData;

    void Fields(json::Fields& f) {
        BaseResponseDTO::Fields(f);
        f("battlePassLastClaimFreeRewardIndex", battlePassLastClaimFreeRewardIndex)("battlePassData", battlePassData);
    }
};

// Has the same shape as the free claim but its own key for the index, so the two bodies are not
// interchangeable.
struct ClaimBattlePassPremiumRewardRequestDTO : BaseRequestDTO {
    int isDevelopment = 0;
    int battlePassClaimPremiumRewardIndex = 0;

    void Fields(json::Fields& f) {
        BaseRequestDTO::Fields(f);
        f("isDevelopment", isDevelopment)("battlePassClaimPremiumRewardIndex", battlePassClaimPremiumRewardIndex);
    }
};

struct ClaimBattlePassPremiumRewardResponseDTO : BaseResponseDTO {
    int battlePassLastClaimPremiumRewardIndex = 0;
    BattlePassDataDTO battlePassData;

    void Fields(json::Fields& f) {
        BaseResponseDTO::Fields(f);
        f("battlePassLastClaimPremiumRewardIndex", battlePassLastClaimPremiumRewardIndex);
        f("battlePassData", battlePassData);
    }
};

// Names no index, unlike the free and premium claims.
struct ClaimBattlePassBonusBankRewardRequestDTO : BaseRequestDTO {
    int isDevelopment = 0;

    void Fields(json::Fields& f) {
        BaseRequestDTO::Fields(f);
        f("isDevelopment", isDevelopment);
    }
};

struct ClaimBattlePassBonusBankRewardResponseDTO : BaseResponseDTO {
    BattlePassDataDTO battlePassData;

    void Fields(json::Fields& f) {
        BaseResponseDTO::Fields(f);
        f("battlePassData", battlePassData);
    }
};

// Carries no purchase details, only what the base record holds; the answer brings the pass.
struct InformBattlePassPurchaseRequestDTO : BaseRequestDTO {};

struct InformBattlePassPurchaseResponseDTO : BaseResponseDTO {
    BattlePassDataDTO battlePassData;

    void Fields(json::Fields& f) {
        BaseResponseDTO::Fields(f);
        f("battlePassData", battlePassData);
    }
};

}  // namespace tandix
