/*
 * Carries the schedule and the reward of the community invitation, read by their JSON keys.
 */
#pragma once

#include "platform/json/Json.h"

namespace tandix {

struct CheckUsOutOnFacebookDTO {
    int firstLevelToShowPopup = 0;
    // Zero means no repeat after the first level.
    int levelsBeforeRepeat = 0;
    int coinsForCheckOutOnFacebook = 0;

    void Fields(json::Fields& f) {
        f("firstLevelToShowPopup", firstLevelToShowPopup)("levelsBeforeRepeat", levelsBeforeRepeat);
        f("coinsForCheckOutOnFacebook", coinsForCheckOutOnFacebook);
    }
};

}  // namespace tandix
