#pragma once

#include "ui/menu/SideButton.h"

namespace tandix {

class GoldBarUI;
class LifeBarUI;
struct EndlessTreasureReward;

/// The endless treasure's button at the side of the menu: the time left while a window runs and a step is left, and
/// the way into the chain. It hides itself when the window ends or the last step is collected; the menu shows it again
/// when a new window arrives. While it is shown it holds the menu's counters still during a claim.
class EndlessTreasureBarUI : public SideButton {
public:
    EndlessTreasureBarUI();

    /// The menu's counters, which a claim holds still until its goods have flown in.
    void SetCounters(GoldBarUI& goldBar, LifeBarUI& lifeBar);
    void SetEndlessTreasureBarStatus(bool status);
    void ArrangeAppropriateUI();
    void StopEndlessTreasureTimerCoroutine();
    void OnEndlessTreasureButtonClicked();

private:
    void BuildLayout() override;
    void OnEnable() override;
    void OnDisable() override;
    void Subscribe();
    void Unsubscribe();
    Task RunCountdown();
    void WriteCountdown();
    void OnCountdownOver();

    void FreezeCounters();
    /// Lets the counters show the balance again, without a fly-in.
    void ReleaseCounters();
    void OnClaimSuccess(const EndlessTreasureReward& reward);

    Handle<GoldBarUI> _goldBar;
    Handle<LifeBarUI> _lifeBar;
    TaskHandle _timer;
    bool _isEndlessTreasurePopupShowing = false;
    bool _areCountersFrozen = false;
    bool _isSubscribed = false;
};

}  // namespace tandix
