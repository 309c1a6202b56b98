/*
 * Declares the call that hands over one finished level's outcome, the helps used in it and what
 * was given for the next level, all together.
 */
#pragma once

#include <string>

#include "platform/runtime/Component.h"

namespace tandix {

class DynamicDifficultyController : public Component {
public:
    void SendRequestForLevelComplete(int level, int stars, int attempts, int timeLeft, int itemsLeft,
                                     int nextLevelItemsGiven, int nextLevelTimeGiven, const std::string& endingEvent,
                                     bool timerUsed, int freezesUsed, bool magnetUsed, int hintsUsed,
                                     float matchVelocity);
};

}  // namespace tandix
