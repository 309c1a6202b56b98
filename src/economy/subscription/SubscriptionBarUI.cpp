/*
 * Runs the membership button, which opens the reward popup for a member and the offer popup for
 * anyone else. Controller events and InitializeVariables both lead to ArrangeAppropriateUI, which
 * can open the reward popup unasked. Two flags keep these popups from opening twice. A claimed
 * reward is held, with the counters frozen, until its popup closes.
 */
#include "economy/subscription/SubscriptionBarUI.h"

#include "core/ControllerManager.h"
#include "core/audio/ButtonSound.h"
#include "core/theme/Icon.h"
#include "economy/subscription/SubscriptionController.h"
#include "platform/ui/Ui.h"

namespace tandix {
namespace {

SubscriptionController& Membership() {
    return *Controllers().SubscriptionController;
}

}  // namespace

SubscriptionBarUI::SubscriptionBarUI() : OfferBar(Icon::Diamond, "VIP") {}

void SubscriptionBarUI::OnCreate() {
    OfferBar::OnCreate();
    SetWidgetName("subscription");
    SetOnTap({this, &SubscriptionBarUI::OnSubscriptionRewardButtonClicked});
    Membership().SubscriptionStarted.Add(this, &SubscriptionBarUI::ArrangeAppropriateUI);
    Membership().SubscriptionEnded.Add(this, &SubscriptionBarUI::ArrangeAppropriateUI);
    Membership().SubscriptionOfferPopupClosed.Add(this, &SubscriptionBarUI::OnSubscriptionOfferPopupClosed);
}

// Clearing the flags before arranging allows the reward popup to open by itself once more.
void SubscriptionBarUI::InitializeVariables() {
    _rewardPopupShowed = false;
    _offerPopupShowed = false;
    ArrangeAppropriateUI();
}

void SubscriptionBarUI::ArrangeAppropriateUI() {
    SetVisible(true);
    if (_rewardPopupShowed || !Membership().CheckShowSubscriptionRewardPopupRequirements()) return;
    // Set before the popup opens, so that a membership event raised meanwhile cannot open a second
    // one.
    _rewardPopupShowed = true;
    ShowRewardPopup();
}

void SubscriptionBarUI::OnSubscriptionRewardButtonClicked() {
    PlayButtonClick();
    // For non-members, exchange sets the flag and returns its old value: the first tap opens the
    // offer, and further taps do nothing until the offer's closing clears the flag.
    if (Membership().CheckSubscriptionActiveFromType()) {
        ShowRewardPopup();
    } else if (!std::exchange(_offerPopupShowed, true)) {
        Membership().ShowSubscriptionAdvancedOfferPopup();
    }
}

void SubscriptionBarUI::ShowRewardPopup() {
    Membership().ShowSubscriptionRewardPopup({this, &SubscriptionBarUI::OnSubscriptionRewardsClaimed},
                                             {this, &SubscriptionBarUI::OnSubscriptionRewardsPopupClosed});
}

void SubscriptionBarUI::OnSubscriptionRewardsClaimed(const SubscriptionReward& reward) {
    // Kept because the closing callback only learns whether there was a claim, not what it held.
    _claimedReward = reward;
    FreezeCounters();
}

void SubscriptionBarUI::OnSubscriptionRewardsPopupClosed(bool claimed) {
    if (claimed) CollectIntoCounters(_claimedReward.GoldRewardAmount, _claimedReward.InfiniteLifeRewardMinutes);
}

void SubscriptionBarUI::OnSubscriptionOfferPopupClosed() {
    _offerPopupShowed = false;
    // The diamond flies into the button only when the player leaves the offer without being a
    // member.
    if (!Membership().CheckSubscriptionActiveFromType()) Run(CollectSubscriptionButton());
}

Task SubscriptionBarUI::CollectSubscriptionButton() {
    co_await FixedStep();
    Node& button = GetNode();
    const Vec3 restingScale = button.LocalScale();
    Widget* item = Add(Picture(Icon::Diamond).Size(110).Pin(Anchor::Center).Scale(0));
    item->MoveTo(Vec2(0));
    // Growing for 0.2 seconds and shrinking for 0.8 fill the same second as the move inserted at
    // 0, so the diamond settles at scale 1.2 just as it arrives.
    co_await NewSequence()
        .Append(item->TweenScale(1.75f, 0.2f))
        .Append(item->TweenScale(1.2f, 0.8f))
        .Insert(0, item->TweenLocalMove(Vec3(0), 1).Ease(Ease::InBack))
        .OnComplete(item, &Widget::Remove);
    button.KillTweens();
    // Another tween may have left the button at some other scale; restoring the one saved at the
    // start keeps the shake from building on it.
    button.SetLocalScale(restingScale);
    button.ShakeScale(Vec3(0.3f), 0.2f, 10);
}

}  // namespace tandix
