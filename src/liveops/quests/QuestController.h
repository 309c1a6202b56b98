#pragma once

#include "platform/runtime/Component.h"

namespace tandix {

/// The two standing quests: reaching a level and collecting stars.
class QuestController : public Component {
public:
    /// Stars beyond the quest's target are dropped.
    void IncreaseQuestStarCollectAmount(int starAmount);
    /// Hands a level's stars over to the menu's counters. No chest is offered there, so the player is not led home.
    void SetSessionStarCollectVariables(int starAmount);
};

}  // namespace tandix
