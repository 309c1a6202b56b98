/*
 * Holds one seasonal event's state as a flat value that can be compared and visited field by
 * field. The update request and the server's user data both carry it under the key
 * "seasonalEventProgress". A new member joins the comparison by itself but has to be added to
 * Fields by hand, or a difference in it is noticed and never carried.
 */
#pragma once

#include <string>
#include <vector>

#include "platform/json/Json.h"

namespace tandix {

// The player's progress in the seasonal event, kept in the player record.
struct SeasonalEventProgressDTO {
    std::string eventID;
    std::string eventConfigID;
    int currentMatches = 0;  // towards the reward at currentRewardIndex
    int currentRewardIndex = 0;
    // Comparison of this list depends on order: {0, 1} and {1, 0} count as different progress.
    std::vector<int> seasonalEventClaimedRewardIndexes;
    bool infoPopupShown = false;
    bool leaderboardRewardsClaimed = false;
    int matchMultiplierEndTimestamp = 0;
    int matchMultiplierTier = 0;
    int matchPopupTimestamp = 0;
    int currentBoosterDate = 0;
    int boosterEndTimestamp = 0;
    int rvBoosterActivations = 0;
    int boosterActivations = 0;
    // The three booster indexes start at -1, which keeps 0 free as a real index. Test for a value
    // below 0, not for 0, to find out that none is set.
    int boosterBonusIndex = -1;
    int previousBoosterBonusIndex = -1;
    int levelStartBonusBoosterIndex = -1;
    int lastEndLevelIAPOfferShow = 0;
    int lastEndLevelRVOfferShow = 0;
    int eventDurationHours = 0;
    int leaderboardScore = 0;

    // Compares each member, so a change to a single timestamp or counter is enough to make two
    // records differ.
    bool operator==(const SeasonalEventProgressDTO&) const = default;
    void Fields(json::Fields& f) {
        f("eventID", eventID);
        f("eventConfigID", eventConfigID);
        f("currentMatches", currentMatches);
        f("currentRewardIndex", currentRewardIndex);
        f("seasonalEventClaimedRewardIndexes", seasonalEventClaimedRewardIndexes);
        f("infoPopupShown", infoPopupShown);
        f("leaderboardRewardsClaimed", leaderboardRewardsClaimed);
        f("matchMultiplierEndTimestamp", matchMultiplierEndTimestamp);
        f("matchMultiplierTier", matchMultiplierTier);
        f("matchPopupTimestamp", matchPopupTimestamp);
        f("currentBoosterDate", currentBoosterDate);
        f("boosterEndTimestamp", boosterEndTimestamp);
        f("rvBoosterActivations", rvBoosterActivations);
        f("boosterActivations", boosterActivations);
        f("boosterBonusIndex", boosterBonusIndex);
        f("previousBoosterBonusIndex", previousBoosterBonusIndex);
        f("levelStartBonusBoosterIndex", levelStartBonusBoosterIndex);
        f("lastEndLevelIAPOfferShow", lastEndLevelIAPOfferShow);
        f("lastEndLevelRVOfferShow", lastEndLevelRVOfferShow);
        f("eventDurationHours", eventDurationHours);
        f("leaderboardScore", leaderboardScore);
    }
};

}  // namespace tandix
