/*
 * Keeps the race's side button in step with the race and opens the popup that fits its state. The
 * state is asked from EventManager each time it is needed, so the button holds no copy that could
 * go stale. OnCreate subscribes to the race's notices, and Initialize sets the tap handler and
 * lets ShowUI work. ShowUI then sets visibility, badge and caption and starts the ticking, through
 * which Tick renews the countdown.
 */
#include "events/treasure_quest/TreasureQuestMainMenuButton.h"

#include "analytics/AnalyticsController.h"
#include "core/ControllerManager.h"
#include "core/audio/AudioController.h"
#include "core/config/ConfigController.h"
#include "core/events/EventManager.h"
#include "core/theme/Icon.h"
#include "core/time/TimeController.h"
#include "events/treasure_quest/TreasureQuestData.h"
#include "events/treasure_quest/TreasureQuestPopupArgs.h"
#include "events/treasure_quest/TreasureQuestStateMachine.h"
#include "platform/ui/Ui.h"
#include "ui/popup/PopupController.h"

namespace tandix {

TreasureQuestMainMenuButton::TreasureQuestMainMenuButton() : LiveOpsSideButton(Icon::Chest, "Join", Theme::Blue) {}

void TreasureQuestMainMenuButton::BuildLayout() {
    SideButton::BuildLayout();
    GetNode().name = "treasure-quest";
    Add(Badge("!").Bind(_notificationBadge));
}

// SetState works from here on, while ShowUI is heard but ignored until Initialize has run. Each
// subscription needs its match in OnDestroy, or the hub would go on calling a destroyed button.
void TreasureQuestMainMenuButton::OnCreate() {
    LiveOpsSideButton::OnCreate();
    EventManager::Hub().OnSetTreasureQuestMainMenuButtonSateEvent +
        Observer(this, &TreasureQuestMainMenuButton::SetState);
    EventManager::Hub().OnTreasureQuestButtonUpdate + Observer(this, &TreasureQuestMainMenuButton::ShowUI);
}

void TreasureQuestMainMenuButton::OnDestroy() {
    LiveOpsSideButton::OnDestroy();
    EventManager::Hub().OnSetTreasureQuestMainMenuButtonSateEvent -
        Observer(this, &TreasureQuestMainMenuButton::SetState);
    EventManager::Hub().OnTreasureQuestButtonUpdate - Observer(this, &TreasureQuestMainMenuButton::ShowUI);
}

void TreasureQuestMainMenuButton::Initialize() {
    // Without the registry the flag stays false, so ShowUI goes on doing nothing until a later
    // call here succeeds.
    if (!ControllerManager::Instance()) return;
    ButtonInitliaze();
    _initialize = true;
}

void TreasureQuestMainMenuButton::ButtonInitliaze() {
    SetOnTap({this, &TreasureQuestMainMenuButton::OnTreasureQuestButtonClicked});
}

void TreasureQuestMainMenuButton::ShowUI() {
    if (!_initialize) return;
    ShowAppropriateUI();
    UpdateButtons();
    StartTimer();
}

// Unlike ShowUI, this leaves the visibility as it is and does not wait for Initialize.
void TreasureQuestMainMenuButton::UpdateStatus() {
    UpdateButtons();
    UpdateNotification();
    StartTimer();
}

void TreasureQuestMainMenuButton::ShowAppropriateUI() {
    SetState(EventManager::DoFireCanShowTreasureQuestEvent());
    UpdateNotification();
}

void TreasureQuestMainMenuButton::StartTimer() {
    const LiveOpsStates state = EventManager::DoFireGetTreasureQuestStateEvent();
    // Available ticks as well, although Tick leaves the caption alone in that state; once the race
    // starts, the running tick can turn "Join" into the time left. Reward has nothing to count
    // down, so it only gets its caption and badge.
    if (state != LiveOpsStates::Reward && EventManager::DoFireCanShowTreasureQuestEvent()) return StartTicking();
    UpdateButtons();
    UpdateNotification();
}

void TreasureQuestMainMenuButton::UpdateNotification() {
    const LiveOpsStates state = EventManager::DoFireGetTreasureQuestStateEvent();
    _notificationBadge->SetVisible(state == LiveOpsStates::Available || state == LiveOpsStates::Reward);
}

void TreasureQuestMainMenuButton::SetState(const bool& state) {
    SetVisible(state);
}

void TreasureQuestMainMenuButton::UpdateButtons() {
    const LiveOpsStates state = EventManager::DoFireGetTreasureQuestStateEvent();
    const bool isOffer = state == LiveOpsStates::Available || state == LiveOpsStates::Reward;
    if (isOffer) return SetCaption(state == LiveOpsStates::Available ? "Join" : "Reward");
    // A direct call puts the time left on the button at once, without waiting for the next tick.
    Tick();
}

void TreasureQuestMainMenuButton::Tick() {
    const LiveOpsStates state = EventManager::DoFireGetTreasureQuestStateEvent();
    // Keeps the countdown from writing over "Join" or "Reward".
    if (state == LiveOpsStates::Available || state == LiveOpsStates::Reward) return;
    UpdateTimerBarUI(Controllers().TreasureQuest->RemainingTime());
}

// Despite its name, the argument is the time remaining, as Tick passes it, not a moment at which
// the race ends.
void TreasureQuestMainMenuButton::UpdateTimerBarUI(int endTime) {
    SetCaption(Controllers().TimeController->GetRemaningTimerText(endTime));
}

void TreasureQuestMainMenuButton::OnTreasureQuestButtonClicked() {
    // Both are read at the moment of the tap, so the popup gets the values of that moment and not
    // those of the last tick.
    const LiveOpsStates state = EventManager::DoFireGetTreasureQuestStateEvent();
    const TreasureQuestStateMachineData data = EventManager::DoFireGetTreasureQuestSateMachineDataEvent();
    if (state == LiveOpsStates::Reward) {
        EventManager::DoFireShowTreasureQuestRewardPopupEvent(true);
    } else if (state == LiveOpsStates::InProgress) {
        auto args = std::make_shared<TreasureQuestProgressPopupArgs>();
        args->PopupState = TreaseQuestJoinedPopupState::Static;
        args->Streak = data.Streak;
        args->Participants = data.ParticipantsCount;
        args->Reward = data.Reward;
        args->Time = data.RemainingTime;
        // The number of steps is the length of the configured level list, so changing that list
        // changes what the progress popup is told.
        args->TotalLevels =
            static_cast<int>(Controllers().ConfigController->TreasureQuestData->TreasureQuestLevels.size());
        args->TraceLog = "MainMenuButton";
        args->OnPopupOpen = {this, &TreasureQuestMainMenuButton::Open};
        args->IsNewCanvas = true;
        Popups().ShowTreasureQuestProgressPopup(std::move(args));
    } else {
        // Takes Available, the cool-down and any other state left over; the state goes along in
        // the arguments so that the popup can tell an offer from a cool-down.
        auto args = std::make_shared<TreasureQuestPopupArgs>();
        args->TreasureQuestState = state;
        args->Time = data.RemainingTime;
        args->Streak = data.Streak;
        args->Participants = data.ParticipantsCount;
        args->Reward = data.Reward;
        args->IsNewCanvas = true;
        Popups().ShowTreasureQuestPopup(std::move(args));
    }
    PlayClickButtonAudio();
}

// The log line goes through the registry too, so it is written only when the registry exists and
// the audio controller alone is absent. Without a registry the tap is silent and leaves no line.
void TreasureQuestMainMenuButton::PlayClickButtonAudio() {
    ControllerManager* registry = ControllerManager::Instance();
    if (!registry || !registry->AudioController) {
        return CrashlyticsLog("Controller manager instance or audio controller reference was null treasurequest");
    }
    registry->AudioController->PlaySoundOneShot(AudioController::ButtonAudioClip);
}

void TreasureQuestMainMenuButton::CrashlyticsLog(const std::string& message) {
    // The message is dropped when there is no registry or no analytics controller, so a failed
    // sound can't turn into a null access here.
    if (ControllerManager* registry = ControllerManager::Instance(); registry && registry->AnalyticsController)
        registry->AnalyticsController->CrashlyticsLog(message);
}

}  // namespace tandix
