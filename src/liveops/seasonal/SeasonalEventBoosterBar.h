#pragma once

#include "platform/runtime/Task.h"
#include "platform/ui/Widget.h"

namespace tandix {

class ButtonWidget;
class LabelWidget;
class ProgressBarWidget;
class RVButton;
class SeasonalEventMainPopup;

/// The booster of the event popup: its multiplier and time left, a start by gold or by video while there is room
/// under the most time it stacks to, and the bonus steps bought with gold while it runs, in a window that opens by
/// itself once time was added.
class SeasonalEventBoosterBar : public Widget {
public:
    explicit SeasonalEventBoosterBar(SeasonalEventMainPopup* mainPopup) : _mainPopup(mainPopup) {}
    /// The panel that explains the booster, over the bar; its own button folds it away.
    void ShowHint(bool shown = true);

private:
    void BuildLayout() override;
    void OnEnable() override;
    void OnDisable() override;
    void Arrange();
    void OnTimer(int);
    void ArrangeButtons();
    void OnGoldStart();
    void OnVideoWatched();
    void OnBonusBought();
    void ToggleBonusWindow();
    void OnHintButton();
    void OnHintClosed();
    void PlayBonusWindow(bool forward);
    Task ToggleAtEndOfFrame();
    /// The event popup shows its promotion of the bought multiplier, at most once a cooldown.
    void CheckIapPromo();
    /// Through the store and back to the event popup, for a player short of gold.
    void DetourThroughStore();
    void TellPopup();

    Handle<SeasonalEventMainPopup> _mainPopup;
    bool _chanceWinOpened = false;
    bool _wasBoosterActive = false;
    bool _justAddedTime = false;
    bool _justOpened = true;
    Handle<ProgressBarWidget> _slider;
    Handle<LabelWidget> _multiplier, _timer, _inactiveText, _bonusAmount, _limitReached;
    Handle<ButtonWidget> _gold, _inactive, _bonusBuy, _bonusOpen;
    Handle<RVButton> _video;
    Handle<Widget> _chanceWindow, _hint;
};

}  // namespace tandix
