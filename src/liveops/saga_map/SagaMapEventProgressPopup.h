#pragma once

#include <vector>

#include "liveops/cyclic/ui/CyclicEventProgressPopupBase.h"
#include "platform/runtime/Event.h"
#include "platform/runtime/Math.h"
#include "platform/ui/Image.h"
#include "platform/ui/Widget.h"

namespace tandix {

class SagaMapEventController;
class ScavengerHuntLevelRecipeItem;

/// One stage on the map: its number, its state (locked, open, won), how far the balance goes towards its price, and
/// the play button that opens the stage's panel.
class StageItemController : public Widget {
public:
    StageItemController(int number, Action onButtonClicked)
        : _number(number), _onButtonClicked(std::move(onButtonClicked)) {}

    void Setup(Image collectItemImage, int collected, int required, bool locked, bool finished);
    /// The mascot appears on the stage, and then it can be played.
    void FadeIn(float duration);
    int Number() const { return _number; }

private:
    void BuildLayout() override;
    void Draw(Painter& painter) override;

    int _number;
    Action _onButtonClicked;
    bool _locked = true, _finished = false;
    Handle<class ButtonWidget> _playButton;
    Handle<class PictureWidget> _itemImage, _status, _sticker;
    Handle<class ProgressBarWidget> _meter;
    Handle<class LabelWidget> _message;
    Handle<Widget> _messageGroup, _mascot, _pointer;
};

/// The map of "Field Day": a meadow with a stepping-stone walk from stage to stage up to the grand prize. The mascot
/// stands on the next stage, and after a stage win it jumps along the walk to the stage that opened. A stage's panel
/// shows its goal items and its price; what the balance lacks can be bought or asked of the team.
class SagaMapEventProgressPopup : public CyclicEventProgressPopupBase {
public:
    /// Where the walks between the stages run, as points 0 to 5 of each walk, in the map's own coordinates.
    static std::vector<std::vector<Vec2>> Walks(int stages);

protected:
    CyclicEventControllerBase& GetEventSpecificController() const override;
    std::string GetFinalDescription() const override { return ""; }
    const char* DefaultTitle() const override { return "Field Day"; }
    const char* DefaultInfo() const override;
    void Init(Widget& scene) override;
    void OnRewardsClaimed(const EventMilestone& milestone) override;
    void OnDestroy() override;

private:
    SagaMapEventController& Event() const;
    void BuildMap(Widget& scene);
    void SetupMilestones(bool firstTime);
    void SetupFinalLevelReward();
    void ShowItemCollection(int count);
    void SetupIapPanel();
    void SetupPreLevelPanel();
    void SetupFirstTimeViewing();
    void SetupViewingAfterFirstWin();
    void SetupClaimRewards();
    void ShowTourText(int index);
    Task WalkToNextStage(int oldIndex);
    Task GetHelpCountdown(int seconds);
    Task GiftOneEventItem();
    Vec2 StagePlace(int index) const;

    void OnMilestoneLevelButtonClicked();
    void OnPreGamePanelPlayButtonClicked();
    void OnPreGamePanelGetHelpButtonClicked();
    void OnIapBuyButtonClicked();
    void OnNimboIntroButtonClicked();
    void OnPurchase();
    void TimerUpdated(int timeLeft);

    Image _itemIcon;
    std::vector<Handle<StageItemController>> _stages;  // in map order
    Handle<class ScrollWidget> _scroll;
    Handle<Widget> _map, _mascot, _preLevelPanel, _iapPanel, _tourGroup, _lockedGroup, _unlockedGroup, _helpActive,
        _helpInactive, _recipeRow, _giftItem, _balanceCard, _prize, _tourItem, _preTimePill;
    Handle<class LabelWidget> _balanceText, _preTitle, _preTime, _prePrice, _lockedPrice, _helpCountdown, _tourText,
        _prizeBanner, _iapDescription, _iapAmount, _offerText;
    Handle<class ButtonWidget> _offerButton, _helpButton, _tourButton;
    Handle<class EventRewardItems> _prizeItems;
    std::vector<Handle<ScavengerHuntLevelRecipeItem>> _recipeItems;
    TaskHandle _helpCountdownTask;
    int _tourStep = 0;
    Subscription _purchaseSubscription = Subscription::None;
};

}  // namespace tandix
