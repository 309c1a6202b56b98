/*
 * Builds the frame of an event's main screen and lets the subclass fill the scene inside it.
 * `ArrangePopup` lays out the layers and hands the scene to `Init`; `OnPopupInit` then hooks the
 * popup to the event's timer and end signals. A claim travels from the reward panel through
 * `OnRewardsClaimedInternal` to the event, and then to the subclass. The info sheet is a hidden
 * layer that two buttons fade in and out.
 */
#include "liveops/cyclic/ui/CyclicEventProgressPopupBase.h"

#include "core/theme/Icon.h"
#include "core/time/TimeController.h"
#include "liveops/common/RewardBubble.h"
#include "liveops/cyclic/CyclicEventControllerBase.h"
#include "liveops/cyclic/ui/CyclicEventPopupArgs.h"
#include "liveops/cyclic/ui/EventRewardPanel.h"
#include "platform/ui/Ui.h"

namespace tandix {
namespace {

// Zero or less gives an empty text, not a pretty-printed zero.
std::string TimeText(int seconds) {
    return seconds > 0 ? TimeController::GetPrettyTimeText(seconds) : std::string();
}

}  // namespace

void CyclicEventProgressPopupBase::ArrangePopup() {
    // The record type is compared before the arguments are read as `CyclicEventPopupArgs`. Opened
    // without arguments, or with those of another type, the popup keeps the flag at false.
    if (PropertyArgs && PropertyArgs->RecordType == &typeid(CyclicEventPopupArgs))
        _isFromStarter = Args<CyclicEventPopupArgs>().IsFromStarterPopup;
    CyclicEventControllerBase& event = GetEventSpecificController();

    // Bound in the layers below and handed to `Init` at the end, once the whole tree has been
    // added, so the subclass fills a widget that is already in place.
    Handle<Widget> scene;
    const UiList bar = {
        IconButton(Icon::Info)
            .Size(120)
            .Named("info")
            .OnTap(this, &CyclicEventProgressPopupBase::OnInfoBtnClicked)
            .Bind(_infoButton),
        Column({Label(StyledText(event, "progress", "title", DefaultTitle()), Theme::Title).SingleLine(),
                Pill({Picture(Icon::Clock).Size(56), Label(Theme::Small).Bind(_eventTimer)})
                    .Horizontal()
                    .Gap(10)
                    .Bind(_timerPill)})
            .Gap(6)
            .Grow(),
        CloseButton()
            .Named("close")
            .OnTap(this, &CyclicEventProgressPopupBase::OnCloseButtonClicked)
            .Bind(_closeButton),
    };
    const UiList info = {
        Dimmer()
            .Cover()
            .OnTap(this, &CyclicEventProgressPopupBase::OnInfoScreenBtnClicked)
            .Named("info-close")
            .Bind(_infoScreenBtn),
        Card({Label("How it works", Theme::Strong),
              Label(StyledText(event, "progress", "info", DefaultInfo())).Lines(6),
              Label("Tap anywhere to go on", Theme::Caption)})
            .Gap(20)
            .Padding(44)
            .Width(860)
            .Pin(Anchor::Center),
    };
    // The order is the stacking order, back to front: the bar lies over the scene, the info sheet
    // over the bar, then the reward panel, and the bubble on top. The bar's background takes no
    // input; its buttons are in the row above it.
    const UiList layers = {
        Stack().Fill().Bind(scene),
        Panel(Theme::BarPanel).Height(230).FillWidth().At(Anchor::Top, 0, 0).NoInput(),
        Row(bar).Gap(20).Padding({30, 0, 30, 0}).FillWidth().Height(210).At(Anchor::Top, 0, -10),
        Stack(info).Fill().Hidden().Bind(_infoPanel),
        View<EventRewardPanel>().Fill().Bind(_rewardPanelRoot),
        View<RewardBubble>().Fill().Bind(_bubble),
    };
    Add(Stack({Ground(), Stack(layers).Fill()}).Fill());
    Init(*scene);
}

void CyclicEventProgressPopupBase::OnPopupInit() {
    CyclicEventControllerBase& event = GetEventSpecificController();
    // Shows the time left at once instead of waiting for the first timer signal. This writes to
    // the label and the pill, so `ArrangePopup` must have run before.
    TimerUpdated(event.GetTimeUntilEventEnd());
    event.OnUpdateTimers.Add(this, &CyclicEventProgressPopupBase::TimerUpdated);
    event.OnEventEnd.Add(this, &CyclicEventProgressPopupBase::OnEventEnd);
    // The description is null unless the subclass's scene has bound one.
    if (_description && event.HasCompletedAllMilestones()) _description->SetText(GetFinalDescription());
}

void CyclicEventProgressPopupBase::TimerUpdated(int timeLeft) {
    // At zero the text is emptied and the whole pill goes, so no clock icon is left standing
    // alone.
    _eventTimer->SetText(TimeText(timeLeft));
    _timerPill->SetVisible(timeLeft > 0);
}

void CyclicEventProgressPopupBase::OnEventEnd() {
    // Unsubscribes before closing, so a further end signal does not ask for a second close.
    GetEventSpecificController().OnEventEnd.Remove(this, &CyclicEventProgressPopupBase::OnEventEnd);
    ClosePopup(true);
}

void CyclicEventProgressPopupBase::ShowRewardPanel(const EventMilestone& milestone, bool claimable) {
    // The panel only reports the tap on its claim button; the granting is done in
    // `OnRewardsClaimedInternal`.
    _rewardPanelRoot->ShowFreeRewardUI(milestone, claimable,
                                       {this, &CyclicEventProgressPopupBase::OnRewardsClaimedInternal});
}

void CyclicEventProgressPopupBase::OnRewardsClaimedInternal(const EventMilestone& milestone) {
    // Hiding only starts the fade, so the milestone is granted while the panel is still fading.
    // The subclass is told last and sees the event with the claim already made.
    _rewardPanelRoot->HideFreeRewardUI();
    GetEventSpecificController().ClaimMilestoneRewards(milestone);
    OnRewardsClaimed(milestone);
}

void CyclicEventProgressPopupBase::OnCloseButtonClicked() {
    // While the close button is hidden the popup cannot be closed this way, and a call after
    // closing does nothing, not even the click sound.
    if (!_closeButton->IsVisible() || IsClosed()) return;
    PlayClickButtonAudio();
    ClosePopup(true);
}

// Each button takes touches only once the fade it started is over, so a tap during a fade is not taken.
void CyclicEventProgressPopupBase::OnInfoBtnClicked() {
    _infoScreenBtn->SetInteractable(false);
    _infoPanel->SetVisible(true);
    // The sheet is made transparent before the tween, since an earlier showing left it at full
    // alpha.
    _infoPanel->SetAlpha(0);
    _infoPanel->TweenAlpha(1, 0.25f).Ease(Ease::OutQuad).OnComplete(this, [this] {
        _infoScreenBtn->SetInteractable(true);
        _infoButton->SetInteractable(false);
    });
}

void CyclicEventProgressPopupBase::OnInfoScreenBtnClicked() {
    _infoScreenBtn->SetInteractable(false);
    _infoPanel->TweenAlpha(0, 0.25f).Ease(Ease::OutQuad).OnComplete(this, [this] {
        // The sheet is hidden only after the fade, because its dimmer covers the whole screen; the
        // info button is given back at the same moment.
        _infoPanel->SetVisible(false);
        _infoButton->SetInteractable(true);
    });
}

}  // namespace tandix
