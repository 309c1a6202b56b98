#include "liveops/common/LiveOpsPopup.h"

#include "core/ControllerManager.h"
#include "core/support/SupportLogController.h"
#include "platform/runtime/Global.h"

namespace tandix {

// The references are read from the registry rather than mirrored: arranging is what hands them over.
ClockController* LiveOpsPopup::GetClockController() const {
    return PropertyArgs && ControllerManager::Instance() ? Controllers().ClockController : nullptr;
}

SupportLogController* LiveOpsPopup::GetSupportLogController() const {
    return PropertyArgs && ControllerManager::Instance() ? Controllers().SupportLogController : nullptr;
}

void LiveOpsPopup::StartTimer(int timerValue) {
    EndTimeStamp = timerValue;
    UpdateTimerBarUI(EndTimeStamp);
    RegisterTimer();
}

void LiveOpsPopup::RegisterTimer() {
    ClockController* clock = GetClockController();
    if (!clock || TimerRegisterd) return;
    TimerRegisterd = true;
    clock->SubscribeIt(this);
}

void LiveOpsPopup::UnregisterTimer() {
    ClockController* clock = GetClockController();
    if (!clock || !TimerRegisterd) return;
    TimerRegisterd = false;
    clock->UnSubscribeIt(this);
}

void LiveOpsPopup::UpdateTimerBarUI(int /*endTime*/) {}

void LiveOpsPopup::SupportLog(const std::string& log) const {
    // Under the popup's own class, so that each live-op screen's lines can be told apart.
    if (SupportLogController* supportLog = GetSupportLogController()) supportLog->Log(log, TypeName(typeid(*this)));
}

void LiveOpsPopup::GenerateLog(const std::string& logMessage) const {
    SupportLog(logMessage);
    CrashlyticsLog(logMessage);
}

}  // namespace tandix
