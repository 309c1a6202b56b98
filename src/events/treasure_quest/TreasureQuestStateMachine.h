#pragma once

#include "platform/runtime/Component.h"

namespace tandix {

class TreasureQuestStateMachine : public Component {
public:
    // The difficulty tiers that the race adds to a level: none while no race is running.
    int GetDifficulty() const { return 0; }
};

}  // namespace tandix
