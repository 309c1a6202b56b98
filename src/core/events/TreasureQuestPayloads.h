#pragma once

#include "platform/runtime/Callback.h"

namespace tandix {

class ITreasureQuestPopup;

/// Which scene the progress popup plays. Stored as its number.
enum class TreaseQuestJoinedPopupState { Joining = 0, Static = 1, LevelComplete = 2, LevelFail = 3, Reward = 4 };

struct TreasureQuestPopupStruct {
    ITreasureQuestPopup* TreasureQuestPopup = nullptr;  // the popup whose join button was pressed
};

struct TreasureQuestProgressPopupData {
    TreaseQuestJoinedPopupState State = TreaseQuestJoinedPopupState::Joining;
    Action OnClose;
};

/// The race as its views see it.
struct TreasureQuestStateMachineData {
    int RemainingTime = 0;  // despite the name, when the current state ends, in server UTC seconds
    int Streak = 0;
    int ParticipantsCount = 0;
    int Reward = 0;
};

}  // namespace tandix
