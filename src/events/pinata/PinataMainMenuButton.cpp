#include "events/pinata/PinataMainMenuButton.h"

#include "core/ControllerManager.h"
#include "core/events/EventManager.h"
#include "events/pinata/PinataPartySystem.h"
#include "events/pinata/PinataPopupArgs.h"
#include "platform/ui/Ui.h"
#include "platform/ui/widgets/ProgressBarWidget.h"
#include "ui/popup/PopupController.h"
#include "ui/widgets/ButtonSound.h"

namespace tandix {

PinataMainMenuButton::PinataMainMenuButton() : LiveOpsSideButton("🪅", "Join", Theme::Pink) {}

void PinataMainMenuButton::BuildLayout() {
    SideButton::BuildLayout();
    GetNode().name = "pinata-party";
    Add(Badge("!").Bind(_badge));
    SetOnTap({this, &PinataMainMenuButton::OnPinataButtonClicked});
}

void PinataMainMenuButton::Initialize() {
    if (!ControllerManager::Instance()) return;
    _initialize = true;
    EventManager::Hub().OnPinataPartyButtonUpdate.Add(this, &PinataMainMenuButton::RefreshUIStatus);
}

void PinataMainMenuButton::OnDisable() {
    EventManager::Hub().OnPinataPartyButtonUpdate.Remove(this, &PinataMainMenuButton::RefreshUIStatus);
    LiveOpsSideButton::OnDisable();
}

void PinataMainMenuButton::RefreshUIStatus() {
    if (!_initialize) return;
    PinataPartySystem& party = *Controllers().PinataParty;
    const LiveOpsStates state = party.GetCurrentState();
    const bool shown = EventManager::DoFireCanShowPinataEvent();
    SetVisible(shown);
    if (!shown) return;
    const bool claimable = party.IsAnyRewardClaimable() && state != LiveOpsStates::Available;
    _badge->SetVisible(state == LiveOpsStates::Available || state == LiveOpsStates::Reward || claimable);
    if (state == LiveOpsStates::Available) return SetCaption("Join");
    if (claimable) return SetCaption("Break");
    StartTicking();
    Tick();
}

void PinataMainMenuButton::Tick() {
    PinataPartySystem& party = *Controllers().PinataParty;
    if (party.GetCurrentState() != LiveOpsStates::InProgress || party.IsAnyRewardClaimable()) return;
    SetCaption(fmt::format("🍬 {}/{}", party.GetCollectedCandies(), party.GetRequiredCandiesOfCurrentReward()));
}

void PinataMainMenuButton::OnPinataButtonClicked() {
    PinataPartySystem& party = *Controllers().PinataParty;
    const LiveOpsStates state = party.GetCurrentState();
    if (state == LiveOpsStates::Available) party.ShowJoinPopUp();
    if (state == LiveOpsStates::InProgress || state == LiveOpsStates::Reward)
        Popups().ShowPinataPartyProgressPopup(party.GetPinataPartyViewData());
    PlayButtonClick();
}

}  // namespace tandix
