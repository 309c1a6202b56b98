/*
 * Defines the requests and answers for timed claims, the endless treasure event and the rewards or
 * offers opened by a link. Messages with the same content share a base and differ only in type, so
 * one Fields method serves several of them. A link reward takes two exchanges: the get answer
 * lists the amounts and texts, and the claim answer carries just the envelope. A change to a
 * shared base reaches each message derived from it.
 */
#pragma once

#include <string>

#include "player/network/wire/Envelope.h"

namespace tandix {

// --- Timed claims ---

struct ClaimDailyRewardRequestDTO : BaseRequestDTO {
    // An int and not a bool, so the visitor receives a number, 0 by default.
    int isDevelopment = 0;
    int dailyRewardClaimDayIndex = 0;

    void Fields(json::Fields& f) {
        BaseRequestDTO::Fields(f);
        f("isDevelopment", isDevelopment)("dailyRewardClaimDayIndex", dailyRewardClaimDayIndex);
    }
};

struct ClaimDailyRewardResponseDTO : BaseResponseDTO {
    // The last claimed day as an index, paired with the time of that claim. Both start at 0, so 0
    // alone does not prove that a first claim took place.
    int dailyRewardLastClaimDayIndex = 0;
    int dailyRewardLastClaimTimestamp = 0;

    void Fields(json::Fields& f) {
        BaseResponseDTO::Fields(f);
        f("dailyRewardLastClaimDayIndex", dailyRewardLastClaimDayIndex);
        f("dailyRewardLastClaimTimestamp", dailyRewardLastClaimTimestamp);
    }
};

struct ClaimWheelOfFortuneRequestDTO : BaseRequestDTO {
    int isDevelopment = 0;

    void Fields(json::Fields& f) {
        BaseRequestDTO::Fields(f);
        f("isDevelopment", isDevelopment);
    }
};

struct ClaimWheelOfFortuneResponseDTO : BaseResponseDTO {
    int wheelOfFortuneLastClaimTimestamp = 0;

    void Fields(json::Fields& f) {
        BaseResponseDTO::Fields(f);
        f("wheelOfFortuneLastClaimTimestamp", wheelOfFortuneLastClaimTimestamp);
    }
};

// Has no claim request beside it here. Two separate times come back, and neither is computed from
// the other in this record.
struct ClaimFreeGoldResponseDTO : BaseResponseDTO {
    int freeGoldNextClaimTimestamp = 0;
    int freeGoldRemainingClaimTimestamp = 0;

    void Fields(json::Fields& f) {
        BaseResponseDTO::Fields(f);
        f("freeGoldNextClaimTimestamp", freeGoldNextClaimTimestamp);
        f("freeGoldRemainingClaimTimestamp", freeGoldRemainingClaimTimestamp);
    }
};

struct ClaimRvSkipItResponseDTO : BaseResponseDTO {
    int rvSkipItNextClaimTimestamp = 0;
    int rvSkipItRemainingClaimTimestamp = 0;

    void Fields(json::Fields& f) {
        BaseResponseDTO::Fields(f);
        f("rvSkipItNextClaimTimestamp", rvSkipItNextClaimTimestamp);
        f("rvSkipItRemainingClaimTimestamp", rvSkipItRemainingClaimTimestamp);
    }
};

// --- Endless treasure ---

struct GetEndlessTreasureEventRequestDTO : BaseRequestDTO {};

// Also the base of the claim answer below, so a field added here appears in both.
struct GetEndlessTreasureEventResponseDTO : BaseResponseDTO {
    int endlessTreasureLastClaimRewardIndex = 0;
    int endlessTreasureEndTimestamp = 0;

    void Fields(json::Fields& f) {
        BaseResponseDTO::Fields(f);
        f("endlessTreasureLastClaimRewardIndex", endlessTreasureLastClaimRewardIndex);
        f("endlessTreasureEndTimestamp", endlessTreasureEndTimestamp);
    }
};

struct ClaimEndlessTreasureRewardRequestDTO : BaseRequestDTO {
    int isDevelopment = 0;
    // The index to claim now. The answer reports the last claimed index under a different key, so
    // the two must not be mixed up.
    int endlessTreasureClaimRewardIndex = 0;

    void Fields(json::Fields& f) {
        BaseRequestDTO::Fields(f);
        f("isDevelopment", isDevelopment)("endlessTreasureClaimRewardIndex", endlessTreasureClaimRewardIndex);
    }
};

// Inherits both members and Fields unchanged: a claim returns the same event state as a get, and
// the caller can update from either in the same way.
struct ClaimEndlessTreasureRewardResponseDTO : GetEndlessTreasureEventResponseDTO {};

// --- Rewards and offers that arrive by link ---

struct LinkOfferRequestDTO : BaseRequestDTO {
    std::string offerId;

    void Fields(json::Fields& f) {
        BaseRequestDTO::Fields(f);
        f("offerId", offerId);
    }
};

// These five requests send the same fields. They stay separate types, so a field meant for just
// one of them belongs in that struct and not in the base.
struct GetNotificationRewardRequestDTO : LinkOfferRequestDTO {};
struct ClaimNotificationRewardRequestDTO : LinkOfferRequestDTO {};
struct GetVideoAdRewardRequestDTO : LinkOfferRequestDTO {};
struct ClaimVideoAdRewardRequestDTO : LinkOfferRequestDTO {};
struct GetNotificationIapRequestDTO : LinkOfferRequestDTO {};

// The amounts do not share a unit. Two hours are 120 in lives but 7200 in adblock, so a value
// cannot be copied from one to the other.
struct LinkRewardAmountsDTO : BaseResponseDTO {
    int freeze = 0;
    int lives = 0;  // minutes of infinite lives
    int coins = 0;
    int hint = 0;
    int extratime = 0;
    int skipit = 0;
    int magnet = 0;
    int adblock = 0;  // seconds of ad-free time

    void Fields(json::Fields& f) {
        BaseResponseDTO::Fields(f);
        f("freeze", freeze)("lives", lives)("coins", coins)("hint", hint)("extratime", extratime)("skipit", skipit);
        f("magnet", magnet)("adblock", adblock);
    }
};

// Adds the texts after the amounts; its Fields calls the direct base, which in turn visits the
// envelope.
struct LinkRewardResponseDTO : LinkRewardAmountsDTO {
    std::string title;
    std::string message;

    void Fields(json::Fields& f) {
        LinkRewardAmountsDTO::Fields(f);
        f("title", title)("message", message);
    }
};

struct GetNotificationRewardResponseDTO : LinkRewardResponseDTO {};
struct GetVideoAdRewardResponseDTO : LinkRewardResponseDTO {};
// The claim answers carry no amounts, so whoever grants the reward has to keep those from the
// earlier get answer.
struct ClaimNotificationRewardResponseDTO : BaseResponseDTO {};
struct ClaimVideoAdRewardResponseDTO : BaseResponseDTO {};

// Builds on the amounts and repeats title and message, so it is not a LinkRewardResponseDTO and
// cannot be passed where one is expected.
struct GetNotificationIapResponseDTO : LinkRewardAmountsDTO {
    int adremove = 0;  // above 0: the offer removes ads
    std::string title;
    std::string message;

    void Fields(json::Fields& f) {
        LinkRewardAmountsDTO::Fields(f);
        f("adremove", adremove)("title", title)("message", message);
    }
};

}  // namespace tandix
