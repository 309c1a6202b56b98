#include "liveops/quests/QuestController.h"

#include <algorithm>

#include "core/ControllerManager.h"
#include "core/session/SessionDataController.h"
#include "player/record/UserController.h"

namespace tandix {

void QuestController::IncreaseQuestStarCollectAmount(int starAmount) {
    UserController& user = *Controllers().UserController;
    CollectStarQuestDTO quest = user.GetCollectStarQuestQuest();
    if (quest.currentStarAmount >= quest.requiredStarAmount) return;
    quest.currentStarAmount += std::min(starAmount, quest.requiredStarAmount - quest.currentStarAmount);
    user.SetCollectStarQuest(quest);
}

void QuestController::SetSessionStarCollectVariables(int starAmount) {
    SessionDataController& session = *Controllers().SessionDataController;
    session.LastQuestStarCollectAmount = starAmount;
    session.LastTournamentStarCollectAmount = starAmount;
}

}  // namespace tandix
