#pragma once

#include "liveops/seasonal/SeasonalEventPopupArgs.h"
#include "platform/runtime/Task.h"
#include "ui/popup/Popup.h"

namespace tandix {

class BuyButton;
class LabelWidget;
class RVButton;
class SeasonalEventProgressPanel;
class SeasonalEventRewardCard;

/// Books a won level's seasonal points: it may first offer to raise them (a video that starts the booster, or the
/// multiplier bundle), then adds them to the leaderboard score and the tiers, fills the bar, and presents the reward
/// of every tier reached and not yet claimed, one after another, before the level-end chain goes on.
class SeasonalEventLevelEndPopup : public Popup {
protected:
    void ArrangePopup() override;
    void OnStart() override;
    /// While a reward is presented the key claims it as it is; otherwise it does nothing.
    void OnHandleBackButton() override;

private:
    void ShowOffer();
    void OnBuy();
    void OnOfferTaken();
    void OnOfferRefused();
    void Book(int points);
    Task PresentRewards();
    void StopRewardTask();
    void OnClaimReward(int index, bool doubled);

    SeasonalEventPopupArgs _args;
    float _finalBoostMult = 0;
    bool _isShowingEventRewardPopup = false;
    bool _isBooked = false;
    TaskHandle _rewardTask;
    Handle<SeasonalEventProgressPanel> _panel;
    Handle<Widget> _offerDialog, _offer, _buttons;
    Handle<RVButton> _video;
    Handle<BuyButton> _buy;
    Handle<SeasonalEventRewardCard> _reward;
    Handle<Widget> _rewardCover;
};

}  // namespace tandix
