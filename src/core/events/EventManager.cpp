/*
 * Gives static access to one shared set of events: each DoFire method fetches the instance through
 * Hub and raises one event on it. Notifications pass their arguments on and return nothing, while
 * queries hand the event's result straight back to the caller. The methods keep no state of their
 * own.
 */
#include "core/events/EventManager.h"

#include "platform/runtime/Global.h"

namespace tandix {

// A listener must subscribe on this same Global instance, or the DoFire methods will not reach it.
EventManager& EventManager::Hub() {
    return Global<EventManager>();
}

void EventManager::DoFireOnPlayButtonEvent() {
    Hub().OnPlayButtonEvent.Fire();
}

void EventManager::DoFireUpdatePinataPartyButtonEvent() {
    Hub().OnPinataPartyButtonUpdate.Fire();
}

// The answer is whatever the event returns; no fallback is added here for the case without a
// listener.
bool EventManager::DoFireCanShowPinataEvent() {
    return Hub().CanShowPinata.Fire();
}

void EventManager::DoFirePinataJoinEvent() {
    Hub().OnPinataJoin.Fire();
}

LiveOpsStates EventManager::DoFireGetPinataStateEvent() {
    return Hub().OnGetPinataState.Fire();
}

void EventManager::DoFireShowPinataInfoViewEvent() {
    Hub().OnShowPinataInfoViewEvent.Fire();
}

bool EventManager::DoFireIsMainMenuSceneAvailableEvent() {
    return Hub().OnIsMainMenuSceneAvailableEvent.Fire();
}

bool EventManager::DoFireIsLifeEmptyEvent() {
    return Hub().OnIsLifeEmptyEvent.Fire();
}

void EventManager::DoFireLevelCompleteEvent() {
    Hub().OnLevelComplete.Fire();
}

// Invokes the event directly instead of through Fire. The close action is moved into the call, so
// this method keeps no copy and never runs it itself.
void EventManager::DoFireLevelFailEvent(Action onClose, const std::string& reasonLog) {
    Hub().OnLevelFail(std::move(onClose), reasonLog);
}

void EventManager::DoFireLevelStartEvent() {
    Hub().OnLevelStart.Fire();
}

void EventManager::DoFireTreasureQuestJoinEvent(const TreasureQuestPopupStruct& treasureQuestPopup) {
    Hub().OnTreasureQuestJoin.Fire(treasureQuestPopup);
}

bool EventManager::DoFireCanShowTreasureQuestEvent() {
    return Hub().CanShowTreasureQuest.Fire();
}

void EventManager::DoFireUpdateTreasureQuestButtonEvent() {
    Hub().OnTreasureQuestButtonUpdate.Fire();
}

// The flag is handed on untouched, so queueing is up to the listener.
void EventManager::DoFireShowTreasureQuestRewardPopupEvent(bool useQueueSystem) {
    Hub().OnShowTreasureQuestRewardEvent.Fire(useQueueSystem);
}

// Changes no balance itself. Firing twice for one reward announces it twice, since nothing here
// filters duplicates.
void EventManager::DoFireAddGoldEvent(const RewardData& rewardData) {
    Hub().OnAddGoldEvent.Fire(rewardData);
}

LiveOpsStates EventManager::DoFireGetTreasureQuestStateEvent() {
    return Hub().OnGetTreasureQuestState.Fire();
}

void EventManager::DoFireShowTreasureQuestProgressPopupEvent(const TreasureQuestProgressPopupData& data) {
    Hub().OnShowTreasureQuestProgressPopup.Fire(data);
}

int EventManager::DoFireGetTreasureQuestStreaksEvent() {
    return Hub().OnGetTreasureQuestStreak.Fire();
}

TreasureQuestStateMachineData EventManager::DoFireGetTreasureQuestSateMachineDataEvent() {
    return Hub().OnGetTreasureQuestSateMachineDataEvent.Fire();
}

void EventManager::DoFireSetTreasureQuestMainMenuButtonSateEvent(bool state) {
    Hub().OnSetTreasureQuestMainMenuButtonSateEvent.Fire(state);
}

void EventManager::DoFireShowTreasureQuestInfoViewEvent() {
    Hub().OnShowTreasureQuestInfoViewEvent.Fire();
}

void EventManager::DoFireTreasureQuestProgressViewCloseEvent() {
    Hub().OnTreasureQuestProgressViewClose.Fire();
}

// Independent of DoFireGoldTextEvent: neither raises the other, so a caller that wants both the
// animation and the text event must fire both.
void EventManager::DoFireGoldAnimationEvent(int value) {
    Hub().OnGoldAnimationEvent.Fire(value);
}

void EventManager::DoFireGoldTextEvent(int value) {
    Hub().OnGoldGoldTextEvent.Fire(value);
}

void EventManager::DoFireInterstitalShowEvent() {
    Hub().OnInterstitialShow.Fire();
}

}  // namespace tandix
