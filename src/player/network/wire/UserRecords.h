/*
 * Defines the small value records from which the player record and the network messages are built.
 * Each one pairs its members with JSON keys in Fields and compares member by member, so two
 * records are equal only if all their values are. The defaults matter as much as the fields: an
 * empty id or a negative amount is how several of them say that there is nothing, without an
 * optional around them.
 */
#pragma once

#include <string>

#include "platform/json/Json.h"
#include "player/network/wire/UserEnums.h"

namespace tandix {

// The small records inside the player record. Most of them also travel to and from the backend.

struct PowerUpDTO {
    // Starts at 0, which names no booster because the members begin at 1. A record that was never
    // filled is therefore not mistaken for a Hint.
    PowerUpTypes powerUpType = {};
    int powerUpAmount = 0;

    bool operator==(const PowerUpDTO&) const = default;
    void Fields(json::Fields& f) { f("powerUpType", powerUpType)("powerUpAmount", powerUpAmount); }
};

struct PowerUpUsageDTO {
    PowerUpTypes powerUpType = {};
    int powerUpUsageAmount = 0;

    bool operator==(const PowerUpUsageDTO&) const = default;
    void Fields(json::Fields& f) { f("powerUpType", powerUpType)("powerUpUsageAmount", powerUpUsageAmount); }
};

// A gifted or earned life that waits to be collected.
struct LifeDTO {
    std::string id;
    // The default 0 is no member either, as the earn types are 10, 20 and 30.
    LifeEarnTypes lifeEarnType = {};
    std::string senderId;
    std::string senderName;
    int lifeCount = 0;

    // Compares the sender and the count as well as the id, so two records of one life with
    // different counts are unequal. To find a life by its identity, compare the id alone.
    bool operator==(const LifeDTO&) const = default;
    void Fields(json::Fields& f) {
        f("id", id);
        f("lifeEarnType", lifeEarnType);
        f("senderId", senderId);
        f("senderName", senderName);
        f("lifeCount", lifeCount);
    }
};

struct TournamentDataDTO {
    std::string tournamentBaseId;  // empty: none joined
    std::string tournamentGroupId;
    int endTimestamp = 0;

    bool operator==(const TournamentDataDTO&) const = default;
    void Fields(json::Fields& f) {
        f("tournamentBaseId", tournamentBaseId)("tournamentGroupId", tournamentGroupId)("endTimestamp", endTimestamp);
    }
};

struct GuildDataDTO {
    std::string guildId;  // empty: in no guild

    bool operator==(const GuildDataDTO&) const = default;
    void Fields(json::Fields& f) { f("guildId", guildId); }
};

struct GuildTournamentDataDTO {
    std::string tournamentBaseId;  // empty: none joined
    std::string tournamentGroupId;
    int endTimestamp = 0;

    bool operator==(const GuildTournamentDataDTO&) const = default;
    void Fields(json::Fields& f) {
        f("tournamentBaseId", tournamentBaseId)("tournamentGroupId", tournamentGroupId)("endTimestamp", endTimestamp);
    }
};

struct ReachLevelQuestDTO {
    // Zero is not "no quest": only a negative number is, so test the sign and not whether the
    // value is set.
    int requiredLevel = -1;  // negative: no quest

    bool operator==(const ReachLevelQuestDTO&) const = default;
    void Fields(json::Fields& f) { f("requiredLevel", requiredLevel); }
};

struct CollectStarQuestDTO {
    int requiredStarAmount = -1;  // negative: no quest
    // Starts at -1 along with the required amount, so a new quest has to set both. Setting only
    // the requirement would start the count one star below zero.
    int currentStarAmount = -1;

    bool operator==(const CollectStarQuestDTO&) const = default;
    void Fields(json::Fields& f) {
        f("requiredStarAmount", requiredStarAmount)("currentStarAmount", currentStarAmount);
    }
};

// Found only in old records, where it seeds the collect-stars quest.
struct DestroyBricksQuestDTO {
    int requiredDestroyAmount = -1;
    int currentDestroyAmount = -1;

    bool operator==(const DestroyBricksQuestDTO&) const = default;
    void Fields(json::Fields& f) {
        f("requiredDestroyAmount", requiredDestroyAmount)("currentDestroyAmount", currentDestroyAmount);
    }
};

struct ReferralGiftDTO {
    std::string giftId;
    std::string userId;
    std::string userName;

    bool operator==(const ReferralGiftDTO&) const = default;
    void Fields(json::Fields& f) { f("giftId", giftId)("userId", userId)("userName", userName); }
};

// A sticker won and not yet claimed.
struct UnmintedStickersDTO {
    std::string tid;
    // BuildStickerData in ProfileController looks this up among the sticker ids of the config, and
    // leaves the sticker out when there is no match.
    std::string fqTn;
    // The number of copies owned. The profile list shows one entry for each copy, and one entry
    // even when this is 0.
    int amount = 0;

    bool operator==(const UnmintedStickersDTO&) const = default;
    void Fields(json::Fields& f) { f("tid", tid)("fqTn", fqTn)("amount", amount); }
};

// For each place that offers a rewarded video, whether a skip-it is spent instead.
struct SkipItLocations {
    bool StarMultiplierPopup = false;
    bool RewardedChest = false;
    bool SpinWheel = false;
    bool LevelEnd = false;
    bool AddLife = false;
    bool HolidayEventRewardDouble = false;
    bool HolidayEventBoosterPopup = false;
    bool HolidayEventMultiplierTimeoutWarning = false;

    bool operator==(const SkipItLocations&) const = default;
    void Fields(json::Fields& f) {
        // The keys begin with a capital, unlike those of the other records here, and have to match
        // stored records exactly.
        f("StarMultiplierPopup", StarMultiplierPopup);
        f("RewardedChest", RewardedChest);
        f("SpinWheel", SpinWheel);
        f("LevelEnd", LevelEnd);
        f("AddLife", AddLife);
        f("HolidayEventRewardDouble", HolidayEventRewardDouble);
        f("HolidayEventBoosterPopup", HolidayEventBoosterPopup);
        f("HolidayEventMultiplierTimeoutWarning", HolidayEventMultiplierTimeoutWarning);
    }
};

}  // namespace tandix
