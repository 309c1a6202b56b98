#pragma once

#include "platform/ui/Builder.h"
#include "platform/ui/Widget.h"
#include "ui/popup/Popup.h"

namespace tandix {

class ButtonWidget;
class LabelWidget;
class ProgressBarWidget;
class RVButton;

/// The booster of the event popup: its multiplier and time left, a start by gold or by video while there is room
/// under the most time it stacks to, and the bonus steps bought with gold while it runs.
class SeasonalEventBoosterBar : public Widget {
private:
    void BuildLayout() override;
    void OnEnable() override;
    void OnDisable() override;
    void Arrange();
    void OnTimer(int);
    void OnGoldStart();
    void OnVideoWatched();
    void OnBonusBought();

    Handle<ProgressBarWidget> _slider;
    Handle<LabelWidget> _multiplier, _timer, _bonusAmount;
    Handle<ButtonWidget> _gold, _inactive, _bonusBuy;
    Handle<RVButton> _video;
    Handle<Widget> _bonus;
};

/// The event's own screen: its tiers of rewards or its leaderboard, the booster bar and the bought multiplier.
class SeasonalEventMainPopup : public Popup {
protected:
    void ArrangePopup() override;
    void OnHandleBackButton() override { OnCloseButtonClicked(); }

private:
    void ShowTab(bool leaderboard);
    Ui RewardList();
    Ui LeaderboardList();
    void OnBuyMultiplier();

    Handle<Widget> _list;
    Handle<ButtonWidget> _rewardsTab, _leaderboardTab;
    Handle<LabelWidget> _iapTime;
};

}  // namespace tandix
