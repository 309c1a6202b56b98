#pragma once

#include <string>

#include "core/events/LiveOpsStates.h"
#include "core/events/TreasureQuestPayloads.h"
#include "ui/popup/PopupArgs.h"

namespace tandix {

/// The race's starter popup. Times are server UTC unix seconds.
struct TreasureQuestPopupArgs : PopupArgs {
    LiveOpsStates TreasureQuestState{};
    int Time = 0;
    int Streak = 0;
    int Participants = 0;
    int Reward = 0;
};

struct TreasureQuestJoiningPopupArgs : PopupArgs {
    LiveOpsStates TreasureQuestState{};
    int Participants = 0;
    int Time = 0;
    int Reward = 0;
    Action BeforeClose;
};

/// The race's main screen. Asked for at the front of the queue, once while the same record waits.
struct TreasureQuestProgressPopupArgs : PopupArgs {
    TreaseQuestJoinedPopupState PopupState{};
    int Streak = 0;
    int Participants = 0;
    int Reward = 0;        // the grand prize
    int Time = 0;          // end of the current state
    int TotalLevels = 0;   // steps of the staircase
    std::string TraceLog;  // for the support log
};

struct TreasureQuestRewardPopupArgs : PopupArgs {
    int Reward = 0;
    int TotalReward = 0;
    int Participants = 0;
    bool OpenWithQueueSystem = false;  // set by the entry point
};

}  // namespace tandix
