// The popups of the reward-track and competitive events, whose templates each event sets when it is built.

#include "events/battle_pass/BattlePassPopupArgs.h"
#include "events/endless_treasure/EndlessTreasurePopupArgs.h"
#include "events/pinata/PinataPopupArgs.h"
#include "events/treasure_quest/TreasureQuestPopupArgs.h"
#include "ui/popup/PopupRequest.h"

namespace tandix {

// The popup is named by a template string instead of a type, so a misspelt name still compiles.
// The request's name and its support line follow; both are the method's name here.
void PopupController::ShowBattlePassPopup(std::shared_ptr<BattlePassPopupArgs> args) {
    RequestFeature("BattlePassPopup", __func__, __func__, std::move(args));
}

void PopupController::ShowBattlePassBuyPopup(std::shared_ptr<BattlePassBuyPopupArgs> args) {
    RequestFeature("BattlePassBuyPopup", __func__, __func__, std::move(args));
}

void PopupController::ShowEndlessTreasurePopup(std::shared_ptr<EndlessTreasurePopupArgs> args) {
    RequestFeature("EndlessTreasurePopup", __func__, __func__, std::move(args));
}

void PopupController::ShowTreasureQuestPopup(std::shared_ptr<TreasureQuestPopupArgs> args) {
    RequestFeature("TreasureQuestPopup", __func__, __func__, std::move(args));
}

void PopupController::ShowTreasureQuestJoiningPopup(std::shared_ptr<TreasureQuestJoiningPopupArgs> args) {
    // The template's name differs from the method's, so neither can be derived from the other.
    RequestFeature("TreasureQuestProgressPopupJoining", __func__, __func__, std::move(args), QueueMode::Front);
}

void PopupController::ShowTreasureQuestProgressPopup(std::shared_ptr<TreasureQuestProgressPopupArgs> args) {
    // The line has to be built before the arguments are moved away in the next call. It reads
    // TraceLog through the pointer, so args must not be null.
    const std::string supportLine = std::string(__func__) + " -> " + args->TraceLog;
    RequestFeature("TreasureQuestProgressPopup", __func__, supportLine, std::move(args), QueueMode::FrontUnique);
}

void PopupController::ShowTreasureQuestRewardPopup(bool useQueueSystem,
                                                   std::shared_ptr<TreasureQuestRewardPopupArgs> args) {
    // Written into the shared object, so whoever else holds these arguments sees the change too.
    // Like the line below, it must come before the move.
    args->OpenWithQueueSystem = useQueueSystem;
    const std::string supportLine = std::string(__func__) + " -> " + (useQueueSystem ? "True" : "False");
    RequestFeature("TreasureQuestRewardPopup", __func__, supportLine, std::move(args),
                   useQueueSystem ? QueueMode::Front : QueueMode::WithoutQueue);
}

void PopupController::ShowPinataPartyJoinPopup(std::shared_ptr<PinataJoinPopupArgs> args) {
    RequestFeature("PinataJoinPopupView", __func__, __func__, std::move(args), QueueMode::FrontUnique);
}

void PopupController::ShowPinataPartyFinishPopup(std::shared_ptr<PinataPartyViewData> args) {
    // The name and support line are literals that differ from the method's name, so a search of
    // the logs has to use this spelling.
    RequestFeature("PinataFinishPopupView", "ShowPinataPartyFinshPopup", "ShowPinataPartyFinshPopup", std::move(args),
                   QueueMode::FrontUnique);
}

void PopupController::ShowPinataPartyProgressPopup(std::shared_ptr<PinataPartyViewData> args) {
    RequestFeature("PinataPartyProgressView", __func__, __func__, std::move(args), QueueMode::Front);
}

// Here the flag only picks the queue mode; unlike the treasure quest's reward popup, it isn't
// stored in the arguments or added to the support line.
void PopupController::ShowPinataPartyRewardPopup(bool useQueueSystem, std::shared_ptr<PinataRewardViewData> args) {
    RequestFeature("PinataPartyRewardView", __func__, __func__, std::move(args),
                   useQueueSystem ? QueueMode::Front : QueueMode::WithoutQueue);
}

// Info views go past RequestFeature and its queue modes, so the request is logged by hand before
// the view is shown.
void PopupController::ShowTreasureQuestInfoView(int reward) {
    LogRequest("ShowTreasureQuestInfoPopup", "ShowTreasureQuestInfoPopup");
    ShowFeatureView("TreasureQuestInfoView", reward);
}

void PopupController::HideTreasureQuestInfoView() {
    // Must be the same string that the show method uses, as the name is all that links the two.
    HideFeatureView("TreasureQuestInfoView");
}

void PopupController::ShowPinataPartyInfoView() {
    LogRequest(__func__, __func__);
    // No reward belongs to this view, so zero is passed in its place.
    ShowFeatureView("PinataInfoView", 0);
}

void PopupController::HidePinataPartyInfoView() {
    HideFeatureView("PinataInfoView");
}

}  // namespace tandix
