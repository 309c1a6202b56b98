/*
 * Shows the race's starter dialog: prize, countdown, and either the offer with a join button or
 * the cool-down notice with an okay button. BuildLayout makes the widgets for both cases;
 * ArrangePopup then fills them from the popup's arguments and lets UpdateUI choose the case. The
 * timer started there works with an end time, which UpdateTimerBarUI turns into text. Joining is
 * not handled here: the tap goes out as an event, and UpdatePopup closes the dialog on request.
 */
#include "events/treasure_quest/TreasureQuestPopup.h"

#include "analytics/AnalyticsController.h"
#include "core/ControllerManager.h"
#include "core/config/ConfigController.h"
#include "core/events/EventManager.h"
#include "core/support/SupportLogController.h"
#include "core/theme/Icon.h"
#include "core/time/TimeController.h"
#include "events/treasure_quest/TreasureQuestData.h"
#include "events/treasure_quest/TreasureQuestPopupArgs.h"
#include "events/treasure_quest/TreasureQuestStateMachine.h"
#include "events/treasure_quest/TreasureQuestUserAvatar.h"
#include "platform/runtime/Random.h"
#include "platform/runtime/WallClock.h"
#include "platform/ui/Ui.h"
#include "player/record/UserController.h"
#include "ui/popup/PopupController.h"

#include "events/treasure_quest/TreasureQuestScreenParts.h"

namespace tandix {

using namespace treasure_quest_screens;

void TreasureQuestPopup::BuildLayout() {
    const Ui available = Label(Theme::Body).Bind(_availableText);
    const Ui coolDown = Label("You fell off the stones!\nThe next race opens when the time is up.", Theme::Body)
                            .Hidden()
                            .Bind(_coolDownText);
    Add(Dimmer());
    Add(Dialog("Treasure Quest",
               {Prize(Icon::Chest, 300), available, coolDown, PotRow(_grandPriceText),
                Pill({Picture(Icon::Clock).Size(56), Label(Theme::Small).FontSize(36).SingleLine().Bind(_timerWord),
                      Label(Theme::Small).FontSize(40).SingleLine().Bind(_timerText)}),
                Button("Join")
                    .Named("join")
                    .Shine()
                    .OnTap(this, &TreasureQuestPopup::OnJoinButtonClicked)
                    .Bind(_joinButton),
                Button("Okay", Theme::Secondary)
                    .Named("okay")
                    .Hidden()
                    .OnTap(this, &TreasureQuestPopup::OnCloseButtonClicked)
                    .Bind(_okayButton)})
            .Ribbon(Theme::Blue)
            .OnClose(this, &TreasureQuestPopup::OnCloseButtonClicked));
}

void TreasureQuestPopup::ArrangePopup() {
    const auto& args = Args<TreasureQuestPopupArgs>();
    StartTimer(args.Time);
    const bool isAvailable = args.TreasureQuestState == LiveOpsStates::Available;
    UpdateUI(args.TreasureQuestState);
    _grandPriceText->SetText(args.Reward);
    // What the arguments give is already on screen here, so without a ControllerManager the dialog
    // still has its state, prize and timer. The step count, the analytics call and the
    // first-opened mark are skipped then.
    if (!ControllerManager::Instance()) return;
    const size_t steps = Controllers().ConfigController->TreasureQuestData->TreasureQuestLevels.size();
    _availableText->SetText(
        fmt::format("Win <b><color=#A8380A>{} levels in a row</color></b> to reach the treasure!\nThe winners share "
                    "the grand prize.",
                    steps));
    if (isAvailable) Controllers().AnalyticsController->TreasureQuestJoinPopupShown();
    Controllers().TreasureQuest->SetFirstTimeOpened();
}

// Available gives the offer; any other state falls to the cool-down words and the okay button.
void TreasureQuestPopup::UpdateUI(LiveOpsStates state) {
    const bool isAvailable = state == LiveOpsStates::Available;
    _joinButton->SetVisible(isAvailable);
    _okayButton->SetVisible(!isAvailable);
    SetAvailableTextState(isAvailable);
    SetCoolDownTextState(!isAvailable);
    // The time left of the offer's window, or of the cool-down: the words say which.
    _timerWord->SetText(isAvailable ? "Offer ends in" : "Next race in");
}

void TreasureQuestPopup::SetAvailableTextState(bool state) {
    _availableText->SetVisible(state);
}

void TreasureQuestPopup::SetCoolDownTextState(bool state) {
    _coolDownText->SetVisible(state);
}

void TreasureQuestPopup::UpdateTimerBarUI(int endTime) {
    if (ControllerManager::Instance()) _timerText->SetText(Controllers().TimeController->GetRemaningTimerText(endTime));
}

// Passes this popup along with the event and leaves it open.
void TreasureQuestPopup::OnJoinButtonClicked() {
    EventManager::DoFireTreasureQuestJoinEvent({this});
    PlayClickButtonAudio();
}

// Refreshes nothing: it closes the popup with the callback from the arguments given here, not from
// those it was opened with. The other fields are not read.
void TreasureQuestPopup::UpdatePopup(const TreasureQuestPopupArgs& args) {
    ClosePopup(true, args.OnPopupClose);
}

}  // namespace tandix
