#pragma once

#include <string>

#include "core/time/ClockController.h"
#include "ui/popup/Popup.h"

namespace tandix {

/// The base of the live-op popups that count down to an end time. It redraws once a second of game time, on the
/// one-second clock, from `StartTimer` until it is disabled; it never subscribes twice.
///
/// Its services (the clock and the support log) are the registry's from the moment the popup is arranged
/// with its record; one that was never arranged draws its countdown once, subscribes to nothing and logs nothing.
class LiveOpsPopup : public Popup, public IClock {
public:
    int EndTimeStamp = 0;  // server UTC, unix seconds
    bool TimerRegisterd = false;

    void Tick() override { UpdateTimerBarUI(EndTimeStamp); }
    void StartTimer(int timerValue);
    void RegisterTimer();
    void UnregisterTimer();

protected:
    void OnDisable() override { UnregisterTimer(); }
    /// Subclasses draw the time left and their bar from `endTime`.
    virtual void UpdateTimerBarUI(int endTime);
    virtual void OnJoinButtonClicked() { PlayClickButtonAudio(); }
    void SupportLog(const std::string& log) const;
    void GenerateLog(const std::string& logMessage) const;

    /// Null until the popup is arranged.
    ClockController* GetClockController() const;
    class SupportLogController* GetSupportLogController() const;
};

}  // namespace tandix
