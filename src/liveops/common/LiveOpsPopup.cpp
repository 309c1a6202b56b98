#include "liveops/common/LiveOpsPopup.h"

#include "core/ControllerManager.h"
#include "core/support/SupportLogController.h"
#include "platform/runtime/Global.h"

namespace tandix {

void LiveOpsPopup::OnCreate() {
    Popup::OnCreate();
    if (ControllerManager::Instance()) _clockController = Controllers().ClockController;
}

void LiveOpsPopup::StartTimer(int timerValue) {
    EndTimeStamp = timerValue;
    UpdateTimerBarUI(EndTimeStamp);
    RegisterTimer();
}

void LiveOpsPopup::RegisterTimer() {
    if (!_clockController || TimerRegisterd) return;
    TimerRegisterd = true;
    _clockController->SubscribeIt(this);
}

void LiveOpsPopup::UnregisterTimer() {
    if (!_clockController || !TimerRegisterd) return;
    TimerRegisterd = false;
    _clockController->UnSubscribeIt(this);
}

void LiveOpsPopup::UpdateTimerBarUI(int /*endTime*/) {}

void LiveOpsPopup::SupportLog(const std::string& log) const {
    // Under the popup's own class, so that each live-op screen's lines can be told apart.
    if (ControllerManager::Instance()) Controllers().SupportLogController->Log(log, TypeName(typeid(*this)));
}

void LiveOpsPopup::GenerateLog(const std::string& logMessage) const {
    SupportLog(logMessage);
    CrashlyticsLog(logMessage);
}

}  // namespace tandix
