/*
 * Holds the rules of the two chest quests and runs their common popup. Progress lives in the
 * user's record; this code compares it with the target, adds stars to it and starts a new round.
 * Both quests go through ShowChestPopup, whose callbacks raise the events of the quest concerned,
 * and opening a chest announces the reward, grants it and then resets that quest.
 */
#include "liveops/quests/QuestController.h"

#include <algorithm>

#include "core/ControllerManager.h"
#include "core/session/SessionDataController.h"
#include "economy/chest/ChestRewardPopup.h"
#include "economy/rewards/RewardController.h"
#include "player/record/UserController.h"
#include "ui/popup/PopupController.h"

namespace tandix {

// A level beyond the target counts too: level 11 still meets a target of 10.
bool QuestController::CheckReachLevelQuestRequirements() const {
    const UserController& user = *Controllers().UserController;
    return user.GetUserLevel() >= user.GetReachLevelQuest().requiredLevel;
}

void QuestController::ResetReachLevelQuest() {
    Controllers().UserController->SetCurrentReachLevelQuest();
}

bool QuestController::CheckCollectStarQuestRequirements() const {
    const CollectStarQuestDTO& quest = Controllers().UserController->GetCollectStarQuestQuest();
    return quest.currentStarAmount >= quest.requiredStarAmount;
}

// The new round starts from 0 stars with a target of 1000, so nothing carries over from the last
// one.
void QuestController::ResetCollectStarQuest() {
    Controllers().UserController->SetCollectStarQuest({.requiredStarAmount = StarsPerChest, .currentStarAmount = 0});
}

void QuestController::IncreaseQuestStarCollectAmount(int starAmount) {
    UserController& user = *Controllers().UserController;
    CollectStarQuestDTO quest = user.GetCollectStarQuestQuest();
    if (quest.currentStarAmount >= quest.requiredStarAmount || starAmount <= 0) return;
    // Adds no more than what is missing: at 990 of 1000, a gain of 25 adds 10. The early return
    // above keeps that difference positive.
    quest.currentStarAmount += std::min(starAmount, quest.requiredStarAmount - quest.currentStarAmount);
    user.SetCollectStarQuest(quest);
}

void QuestController::SetSessionStarCollectVariables(int starAmount) {
    SessionDataController& session = *Controllers().SessionDataController;
    session.LastQuestStarCollectAmount = starAmount;
    session.LastTournamentStarCollectAmount = starAmount;
    // Reads the quest as stored at this moment, so a level's stars have to be added to it
    // beforehand to count here.
    session.ShouldReturnMainMenuForChest = CheckCollectStarQuestRequirements();
}

void QuestController::ShowReachLevelQuestPopup() {
    ShowChestPopup(true);
}

void QuestController::ShowCollectStarQuestPopup() {
    ShowChestPopup(false);
}

void QuestController::ShowChestPopup(bool isLevelChest) {
    const ControllerManager& controllers = Controllers();
    ChestRewardRVPopupArgs args;
    args.ChestType = isLevelChest ? ChestTypes::ReachLevel : ChestTypes::CollectStar;
    args.ChestReward = controllers.RewardController->CalculateQuestRewardChest();
    args.RVRewards = controllers.RewardController->CalculateQuestChestRVRewards();
    args.RVLimit = controllers.UserController->GetChestRVLimit();
    args.ChestGemColor = isLevelChest ? LevelChestColor : StarChestColor;
    // The popup hands over two rewards; the first, the total, is the one announced and granted.
    args.OnQuestChestOpen = {this, [this, isLevelChest](const ItemRewards& total, const ItemRewards&) {
                                 OnChestOpened(isLevelChest, total);
                             }};
    args.OnPopupOpen = {this, [this, isLevelChest] {
                            (isLevelChest ? OnReachLevelQuestPopupOpen : OnCollectStarQuestPopupOpen).Raise();
                        }};
    args.OnPopupClose = {this, [this, isLevelChest] {
                             (isLevelChest ? OnReachLevelQuestPopupClose : OnCollectStarQuestPopupClose).Raise();
                         }};
    Popups().ShowChestRewardPopup(std::move(args));
}

// The event goes out before the claim so that the buttons can freeze their counters at the old
// amounts. The quest is reset here and not on closing, so when the close event makes the button
// arrange itself, it already finds the new round.
void QuestController::OnChestOpened(bool isLevelChest, const ItemRewards& total) {
    (isLevelChest ? OnReachLevelQuestChestOpen : OnCollectStarQuestChestOpen).Raise(total);
    Controllers().RewardController->ClaimQuestRewardChest(total, isLevelChest ? "level_chest" : "star_chest");
    isLevelChest ? ResetReachLevelQuest() : ResetCollectStarQuest();
}

}  // namespace tandix
