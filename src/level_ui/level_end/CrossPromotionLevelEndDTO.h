/*
 * Holds the settings that decide whether the advertisement shows and from which level, and ties
 * each to its JSON key in Fields; the defaults leave it switched off.
 */
#pragma once

#include "platform/json/Json.h"

#include <string>

namespace tandix {

/// The other game advertised on the level-end popups.
struct CrossPromotionLevelEndDTO {
    bool shouldShowCrossPromotionVideo = false;
    int minLevelToShow = 0;
    std::string gameId;
    std::string appStoreURL;
    std::string googlePlayURL;

    void Fields(json::Fields& f) {
        f("shouldShowCrossPromotionVideo", shouldShowCrossPromotionVideo)("minLevelToShow", minLevelToShow);
        f("gameId", gameId)("appStoreURL", appStoreURL)("googlePlayURL", googlePlayURL);
    }
};

}  // namespace tandix
