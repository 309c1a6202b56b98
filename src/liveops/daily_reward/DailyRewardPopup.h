#pragma once

#include <array>

#include "economy/rewards/RewardRecords.h"
#include "platform/tween/Tween.h"
#include "player/network/wire/ReturnCodes.h"
#include "ui/popup/Popup.h"

namespace tandix {

class Ui;
class LabelWidget;
class PanelWidget;
class ButtonWidget;
struct ClaimDailyRewardResponseDTO;

/// The seven days of the login cycle, with the days already claimed ticked off and today's chest opening on its
/// reward. Claiming asks the backend; the popup closes on any answer.
class DailyRewardPopup : public Popup {
public:
    static constexpr int Days = 7;

protected:
    void BuildLayout() override;
    void ArrangePopup() override;
    void OnHandleBackButton() override { OnCloseButtonClicked(); }
    void OnCloseButtonClicked() override;

private:
    struct DayCell {
        Handle<LabelWidget> title, gold, boosters;
        Handle<PanelWidget> inner, outer;
        Handle<Widget> chest, reward, checkMark;
    };

    Ui DayCellUi(int day, DayCell& cell);
    void ArrangeCells();
    void OnClaimDailyRewardClicked();
    void OnClaimDailyReward(ReturnCodes returnCode, const ClaimDailyRewardResponseDTO& response);
    void SetPreloader(bool shown);
    void Close();

    std::array<DayCell, Days> _cells;
    Handle<ButtonWidget> _claimButton;
    Handle<Widget> _preloader;
    Sequence _revealTween;
    DailyReward _earnedReward;
    int _claimDayIndex = 1;
};

}  // namespace tandix
