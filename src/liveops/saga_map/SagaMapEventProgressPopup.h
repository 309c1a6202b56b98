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
    /// `messageShift` moves the stage's message to the side, clear of the next stage's button above it.
    explicit StageItemController(int number, float messageShift = 0) : _number(number), _messageShift(messageShift) {}

    void Setup(Image collectItemImage, int collected, int required, bool locked, bool finished,
               Action onButtonClickedCallback);
    /// The mascot appears on the stage, and then it can be played.
    void FadeIn(Action onComplete, float duration);
    /// The mascot leaves the stage in 2 s.
    void FadeOut(Action onComplete);
    void MakeInteractable();
    /// A won map shows its last stage as it is.
    void SetupEventComplete() {}
    void OnButtonClicked();
    int Number() const { return _number; }
    /// The mascot standing on the stage.
    Widget& MascotGroup() const { return *_mascot; }

private:
    void BuildLayout() override;
    void Draw(Painter& painter) override;

    int _number;
    float _messageShift;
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
    void SetupEventComplete();
    void SetupNimboPaths();
    /// Draws stage `index` again as open, once the mascot has reached it.
    void SetupMileStone(int index);
    /// After a stage win: the map shows the won stage, then glides up to the next while the mascot jumps there.
    Task FadeOldNimboScrollUpAndFadeInNewNimbo(int oldIndex);
    Task ScrollThenFadeIn(int oldIndex);
    /// The map's scroll, 0 at its bottom and 1 at its top, that brings that stage into view.
    float GetTargetPosition(Widget& target) const;
    float CurrentPosition() const;
    void SetNormalizedPosition(float position);
    void ScrollToScrollRect(Widget& target);
    /// Evenly, once a frame; `from` and `to` as `GetTargetPosition` gives them.
    Task ScrollToPositionOverTime(float from, float to, float duration);
    /// The tour's end: from the grand prize down to stage `index`, whose mascot then appears.
    Task ScrollFromLastStageThenFadeIn(int index);
    Task GetHelpCountdown(int seconds);
    Task WaitThenGiftOneEventItem();
    Vec2 StagePlace(int index) const;

    void OnMilestoneLevelButtonClicked();
    void OnPreGamePanelCloseButtonClicked();
    void OnPreGamePanelPlayButtonClicked();
    void OnPreGamePanelGetHelpButtonClicked();
    void OnPreGamePanelGetItemsButtonClicked();
    void OnIapPanelButtonClicked();
    void OnIapBuyButtonClicked();
    void OnIapCloseButtonClicked();
    void OnFinalLevelClaimButtonClicked();
    void OnNimboIntroButtonClicked();
    void OnPurchase();
    void TimerUpdated(int timeLeft);

    Image _itemIcon;
    std::vector<Handle<StageItemController>> _stages;  // in map order
    Handle<class ScrollWidget> _scroll;
    Handle<class SagaMapNimboController> _nimbo;
    Handle<Widget> _map, _preLevelPanel, _iapPanel, _tourGroup, _lockedGroup, _unlockedGroup, _helpActive,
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
