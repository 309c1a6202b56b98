#pragma once

#include "platform/json/Json.h"

namespace tandix {

/// Kept in the key-value store field by field, so that the next start can use it before any fetch.
struct AppOpenAdDTO {
    bool ShowAppOpenAd = false;
    int AppOpenCooldown = 0;  // seconds
    bool ShowAppResumeAd = false;
    int AppResumeBGTime = 0;    // seconds
    float AdLoadTimeout = 0;    // seconds
    float NoAdLoadingTime = 0;  // seconds
    bool UseAmazon = false;

    void Fields(json::Fields& f) {
        f("ShowAppOpenAd", ShowAppOpenAd)("AppOpenCooldown", AppOpenCooldown)("ShowAppResumeAd", ShowAppResumeAd);
        f("AppResumeBGTime", AppResumeBGTime)("AdLoadTimeout", AdLoadTimeout)("NoAdLoadingTime", NoAdLoadingTime);
        f("UseAmazon", UseAmazon);
    }
};

}  // namespace tandix
