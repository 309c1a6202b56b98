#include "liveops/seasonal/SeasonalEventBarUI.h"

#include "core/ControllerManager.h"
#include "core/time/TimeController.h"
#include "liveops/seasonal/SeasonalEventController.h"
#include "liveops/seasonal/SeasonalEventMainPopup.h"
#include "liveops/seasonal/SeasonalEventMenuPopupArgs.h"
#include "liveops/seasonal/SeasonalEventProgressDTO.h"
#include "platform/ui/Ui.h"
#include "player/record/UserController.h"
#include "ui/popup/PopupController.h"

namespace tandix {

SeasonalEventBarUI::SeasonalEventBarUI() : SideButton("❄️", "", Theme::Red) {}

void SeasonalEventBarUI::BuildLayout() {
    SideButton::BuildLayout();
    Add(ProgressBar(0, Theme::Green).Size(120, 22).At(Anchor::Top, 0, -6).NoInput().Bind(_fill));
    SetOnTap({this, &SeasonalEventBarUI::OnButtonClicked});
    Init();
}

void SeasonalEventBarUI::OnCreate() {
    SeasonalEventController& event = *Controllers().SeasonalEventController;
    event.OnAvailabilityUpdated.Add(this, &SeasonalEventBarUI::Init);
    event.OnUpdateTimers.Add(this, &SeasonalEventBarUI::OnTimer);
}

void SeasonalEventBarUI::OnDestroy() {
    if (!ControllerManager::Instance()) return;
    Controllers().SeasonalEventController->OnAvailabilityUpdated.RemoveAll(this);
    Controllers().SeasonalEventController->OnUpdateTimers.RemoveAll(this);
}

void SeasonalEventBarUI::Init() {
    SeasonalEventController& event = *Controllers().SeasonalEventController;
    const bool active = event.IsEventActive();
    SetVisible(active);
    if (!active) {
        if (dynamic_cast<SeasonalEventMainPopup*>(Popups().GetCurrentActivePopup()))
            Popups().CloseActivePopupImmediate();
        return;
    }
    SetPicture(event.GetEventIcon());
    OnTimer(event.GetRemainingTimestampToEventFinish());
}

void SeasonalEventBarUI::OnTimer(int seconds) {
    if (!_fill) return;
    SeasonalEventController& event = *Controllers().SeasonalEventController;
    SetCaption(TimeController::GetPrettyTimeTextAlternate(seconds, false, true));
    const SeasonalEventProgressDTO* progress = Controllers().UserController->GetSeasonalEventProgress();
    const int required = progress ? event.GetMatchScoreReq(progress->currentRewardIndex) : 0;
    _fill->SetValue(required > 0 ? static_cast<float>(progress->currentMatches) / static_cast<float>(required) : 1.0f);
}

void SeasonalEventBarUI::OnButtonClicked() {
    if (Popups().IsPopupActive()) return;
    Popups().ShowSeasonalEventMainPopup({.OnBoosterMultiplierUpdated = {this, &SeasonalEventBarUI::Init}});
}

}  // namespace tandix
