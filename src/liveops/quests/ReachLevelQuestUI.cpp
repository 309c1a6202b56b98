/*
 * Shows the level quest on the shared chest button. Arrange compares the user's level with the
 * quest's target and picks the look; it runs on creation and again when the chest popup closes,
 * through the handlers inherited from the base class.
 */
#include "liveops/quests/ReachLevelQuestUI.h"

#include <fmt/core.h>

#include "core/ControllerManager.h"
#include "core/audio/ButtonSound.h"
#include "liveops/quests/QuestController.h"
#include "player/record/UserController.h"

namespace tandix {

ReachLevelQuestUI::ReachLevelQuestUI()
    : QuestButtonUI("level-chest", "Level Chest", Controllers().QuestController->LevelChestColor) {}

void ReachLevelQuestUI::OnCreate() {
    QuestController& quests = *Controllers().QuestController;
    quests.OnReachLevelQuestChestOpen.Add(this, &ReachLevelQuestUI::OnChestOpen);
    quests.OnReachLevelQuestPopupClose.Add(this, &ReachLevelQuestUI::OnPopupClose);
    Arrange();
}

void ReachLevelQuestUI::Arrange() {
    if (Controllers().QuestController->CheckReachLevelQuestRequirements()) return ShowReady();
    const UserController& user = *Controllers().UserController;
    const int level = user.GetUserLevel();
    const int target = user.GetReachLevelQuest().requiredLevel;
    // The bar covers the last five levels before the target while the text shows the levels
    // themselves. Level 12 with target 15 fills (12 - 15 + 5) / 5 = 0.4 and reads "12/15".
    const float fill = static_cast<float>(level - target + QuestController::LevelsPerChest) /
                       static_cast<float>(QuestController::LevelsPerChest);
    ShowProgress(fill, fmt::format("{0}/{1}", level, target));
}

void ReachLevelQuestUI::OnClaimRewardButtonClicked() {
    PlayButtonClick();
    Controllers().QuestController->ShowReachLevelQuestPopup();
}

}  // namespace tandix
