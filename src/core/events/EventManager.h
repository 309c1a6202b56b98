/*
 * Gathers the game's events in one hub, so that senders and receivers need to share only this
 * class and the payload types. Its observables come in three kinds: an announcement carries no
 * value, a parameter event hands a value to its observers, and a callback event asks for one.
 * Receivers add methods of their objects to the fields, while senders have the static methods. An
 * observable calls its observers directly, so they have finished when its Fire returns.
 */
#pragma once

#include "core/events/LiveOpsStates.h"
#include "core/events/Observable.h"
#include "core/events/RewardData.h"
#include "core/events/TreasureQuestPayloads.h"
#include "platform/runtime/Event.h"

namespace tandix {

/// The hub through which the level, the menu, the gold bar, the treasure quest and the pinata party talk without
/// knowing each other. A question that nobody answers gives false, 0 or `Available`.
///
///     EventManager::Hub().OnLevelComplete + Observer(this, &Race::OnLevelComplete);
///     EventManager::DoFireLevelCompleteEvent();
class EventManager {
public:
    static EventManager& Hub();

    // Firing walks a copy of the observers in the order of adding. One added meanwhile waits for
    // the next firing, and one removed meanwhile is still called if its owner lives.
    Observable<> OnPlayButtonEvent;
    Observable<> OnPinataPartyButtonUpdate;
    // Only the living observer added first is asked. If it says false and a later one would say
    // true, the answer is false.
    Observable<bool> CanShowPinata{ObserverType::Callback};
    Observable<> OnPinataJoin;
    // A caller cannot tell an unanswered question from a real `Available`, the enumerator with
    // value 0.
    Observable<LiveOpsStates> OnGetPinataState{ObserverType::Callback};
    Observable<> OnShowPinataInfoViewEvent;
    Observable<bool> OnIsMainMenuSceneAvailableEvent{ObserverType::Callback};
    Observable<bool> OnIsLifeEmptyEvent{ObserverType::Callback};  // the lives answer it; the level map asks
    Observable<> OnLevelComplete;
    // Two values travel here. An Observable with two types would instead take the first as a
    // parameter and return the second.
    Event<Action /*onClose*/, const std::string& /*"Fail" or "Quit"*/> OnLevelFail;
    Observable<> OnLevelStart;
    // The payload holds a bare pointer, null by default, which does not keep the popup alive.
    Observable<TreasureQuestPopupStruct> OnTreasureQuestJoin{ObserverType::Parameter};
    Observable<bool> CanShowTreasureQuest{ObserverType::Callback};
    Observable<> OnTreasureQuestButtonUpdate;
    Observable<bool> OnShowTreasureQuestRewardEvent{ObserverType::Parameter};
    // Every living observer gets the reward, so two that grant gold would grant it twice.
    Observable<RewardData> OnAddGoldEvent{ObserverType::Parameter};
    Observable<LiveOpsStates> OnGetTreasureQuestState{ObserverType::Callback};
    Observable<TreasureQuestProgressPopupData> OnShowTreasureQuestProgressPopup{ObserverType::Parameter};
    Observable<int> OnGetTreasureQuestStreak{ObserverType::Callback};
    Observable<TreasureQuestStateMachineData> OnGetTreasureQuestSateMachineDataEvent{ObserverType::Callback};
    Observable<bool> OnSetTreasureQuestMainMenuButtonSateEvent{ObserverType::Parameter};
    Observable<> OnShowTreasureQuestInfoViewEvent;
    Observable<> OnTreasureQuestProgressViewClose;
    Observable<int> OnGoldAnimationEvent{ObserverType::Parameter};
    Observable<int> OnGoldGoldTextEvent{ObserverType::Parameter};
    Observable<> OnInterstitialShow;

    static void DoFireOnPlayButtonEvent();
    static void DoFireUpdatePinataPartyButtonEvent();
    static bool DoFireCanShowPinataEvent();
    static void DoFirePinataJoinEvent();
    static LiveOpsStates DoFireGetPinataStateEvent();
    static void DoFireShowPinataInfoViewEvent();
    static bool DoFireIsMainMenuSceneAvailableEvent();
    static bool DoFireIsLifeEmptyEvent();
    static void DoFireLevelCompleteEvent();
    static void DoFireLevelFailEvent(Action onClose, const std::string& reasonLog);
    static void DoFireLevelStartEvent();
    static void DoFireTreasureQuestJoinEvent(const TreasureQuestPopupStruct& treasureQuestPopup);
    static bool DoFireCanShowTreasureQuestEvent();
    static void DoFireUpdateTreasureQuestButtonEvent();
    static void DoFireShowTreasureQuestRewardPopupEvent(bool useQueueSystem);
    static void DoFireAddGoldEvent(const RewardData& rewardData);
    static LiveOpsStates DoFireGetTreasureQuestStateEvent();
    static void DoFireShowTreasureQuestProgressPopupEvent(const TreasureQuestProgressPopupData& data);
    static int DoFireGetTreasureQuestStreaksEvent();
    static TreasureQuestStateMachineData DoFireGetTreasureQuestSateMachineDataEvent();
    static void DoFireSetTreasureQuestMainMenuButtonSateEvent(bool state);
    static void DoFireShowTreasureQuestInfoViewEvent();
    static void DoFireTreasureQuestProgressViewCloseEvent();
    static void DoFireGoldAnimationEvent(int value);
    static void DoFireGoldTextEvent(int value);
    static void DoFireInterstitalShowEvent();
};

}  // namespace tandix
