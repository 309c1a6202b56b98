#pragma once

#include "liveops/seasonal/SeasonalEventRewardPopupArgs.h"
#include "platform/runtime/Task.h"
#include "platform/ui/Widget.h"
#include "ui/popup/Popup.h"

namespace tandix {

class ButtonWidget;
class LabelWidget;
class RVButton;
class SpinnerWidget;
class UseSkipItsButton;

/// The card that presents one seasonal reward: a reached tier's, which a video may double, or a run's final
/// leaderboard reward, claimed through the backend with "Retry" and "Try Later" after a refusal.
class SeasonalEventRewardCard : public Widget {
public:
    void Arrange(const SeasonalEventRewardPopupArgs& args);
    /// After a doubled tier claim: the numbers show twice the amounts and the big button continues.
    void AfterRVRewardedDouble();
    /// Claims without doubling: the back key.
    void ClaimPlainly() { Claim(false); }
    /// Raised once a leaderboard claim succeeded or was put off.
    Action OnFinished;

private:
    void BuildLayout() override;
    void Claim(bool doubled);
    void OnLeaderboardResult(bool success);
    void OnSmallClicked();
    void ShowRewards();
    Task ShowSmallButtonLater();

    /// A number that doubles: gold, or a booster's "+n".
    struct Count {
        Handle<LabelWidget> label;
        std::string prefix;
        int amount = 0;
    };

    SeasonalEventRewardPopupArgs _args;
    bool _claiming = false;
    std::vector<Count> _counts;
    TaskHandle _smallLater;
    Handle<LabelWidget> _title, _description, _rank;
    Handle<Widget> _rewards;
    Handle<ButtonWidget> _big, _small, _continue;
    Handle<RVButton> _video;
    Handle<UseSkipItsButton> _skipIts;
    Handle<SpinnerWidget> _spinner;
};

/// The final leaderboard reward of a run, queued by the leaderboard.
class SeasonalEventRewardPopup : public Popup {
protected:
    void ArrangePopup() override;
    void OnHandleBackButton() override;

private:
    Handle<SeasonalEventRewardCard> _card;
};

}  // namespace tandix
