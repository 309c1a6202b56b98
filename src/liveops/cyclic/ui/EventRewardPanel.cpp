/*
 * Lists the goods of a reward as picture and text, and shows them in a panel that can ask for a
 * claim. A milestone and a plain reward enter through different methods, but both reset the panel,
 * store their callback and end in `ShowRewards`. That method runs the entrance in steps and makes
 * the claim button work only at the end. A click hands over to the stored callback; the panel
 * grants nothing and does not hide itself on a claim.
 */
#include "liveops/cyclic/ui/EventRewardPanel.h"

#include <fmt/core.h>

#include "core/ControllerManager.h"
#include "core/audio/ButtonSound.h"
#include "core/theme/Icon.h"
#include "core/time/TimeController.h"
#include "economy/rewards/ItemRewards.h"
#include "platform/ui/Ui.h"
#include "player/profile/ProfileController.h"

namespace tandix {

// The order of the checks is the order of the tiles: gold, lives, boosters, skip-its, ad-free
// time, sticker. Goods with no amount get no tile, so the result may be empty.
RewardEntries EventRewardEntries(const ItemRewards& rewards, bool adFreeAsTime, bool stickerCaption) {
    RewardEntries entries;
    if (rewards.GoldRewardAmount > 0)
        entries.push_back({GoldPicture(rewards.GoldRewardAmount), std::to_string(rewards.GoldRewardAmount)});
    if (rewards.InfiniteLifeRewardMinutes > 0) {
        entries.push_back(
            {LifePicture(true), TimeController::GetPrettyTimeText(rewards.InfiniteLifeRewardMinutes * 60)});
    }
    for (const PowerUpDTO& booster : rewards.PowerUpRewardList) {
        if (booster.powerUpAmount > 0)
            entries.push_back({BoosterPicture(booster.powerUpType), fmt::format("+{}", booster.powerUpAmount)});
    }
    if (rewards.SkipItsAmount > 0) entries.push_back({Icon::SkipIt, fmt::format("+{}", rewards.SkipItsAmount)});
    if (rewards.AdBlockDuration > 0) {
        // The duration is in minutes. For 60, the time form formats 3600 seconds, while the other
        // form writes "+60".
        const std::string text = adFreeAsTime
                                     ? TimeController::GetPrettyTimeText(rewards.AdBlockDuration * 60, false, true)
                                     : fmt::format("+{}", rewards.AdBlockDuration);
        entries.push_back({Icon::NoAds, text});
    }
    // A sticker shows only when its picture is known.
    if (!rewards.StickerID.empty() && ControllerManager::Instance()) {
        if (const std::optional<Image> sticker =
                Controllers().ProfileController->GetSpriteForStickerId(rewards.StickerID))
            entries.push_back({*sticker, stickerCaption ? "Sticker" : ""});
    }
    return entries;
}

// Counts kinds to pick the size of the goods, not the tiles themselves. A sticker is left out and
// each booster entry counts whatever its amount: gold, two boosters and a sticker give 3.
int CountedRewardKinds(const ItemRewards& rewards) {
    int count = 0;
    for (const int amount : {rewards.GoldRewardAmount, rewards.SkipItsAmount, rewards.AdBlockDuration,
                             rewards.InfiniteLifeRewardMinutes}) {
        if (amount > 0) ++count;
    }
    return count + static_cast<int>(rewards.PowerUpRewardList.size());
}

// The more kinds, the smaller the row, so that it fits the card. `ShowRewards` builds the row at
// 200, which comes out at 108 for five kinds or more, 135 for four, 160 for two or three and 180
// for one or none.
float CalculateRewardsParentScaleFromTotalRewardCount(int count) {
    if (count >= 5) return 0.54f;
    if (count == 4) return 0.675f;
    if (count >= 2) return 0.8f;
    return 0.9f;
}

void EventRewardPanel::BuildLayout() {
    // Dressed as every other reward of the game: a ribboned dialog, the goods on a burst of rays.
    const UiList card = {
        Stack({Rays(640).NoInput(), Stack().Bind(_rewardsParent)}).Size(640, 340),
        // The claim button grows in to its rest scale, and its holder makes up for it.
        Stack({Button("Claim")
                   .Shine()
                   .Named("claim-milestone")
                   .Hidden()
                   .OnTap(this, &EventRewardPanel::ClaimButtonClicked)
                   .Bind(_claimButton)})
            .Scale(1 / ClaimButtonRestScale),
    };
    const UiList layers = {
        Dimmer(Theme::Dim.WithAlpha(0.6f)).Cover().OnTap(this, &EventRewardPanel::OnDimmerTapped),
        Particles().Cover().NoInput().Bind(_particles),
        Dialog("Milestone", card)
            .Ribbon(Theme::Green)
            .BindTitle(_title)
            .Gap(30)
            .Width(860)
            .Pin(Anchor::Center)
            .Bind(_card),
    };
    Add(Stack(layers).Fill());
    // The panel is laid out once, with its owner, and stays hidden until a reward is shown.
    SetVisible(false);
}

// Returns the panel to a neutral state before each showing. The old row must go because
// `ShowRewards` adds a new one. Both callbacks and the milestone must go because
// `ClaimButtonClicked` chooses its path by which of them is set.
void EventRewardPanel::ResetFreeRewardUI() {
    _rewardsParent->Clear();
    _claimButton->SetVisible(false);
    _claimButton->SetInteractable(true);
    _rewardsParent->SetScale(1);
    _milestone.reset();
    _onClaim = {};
    _onClaimRewards = {};
    _isClaimWired = false;
    _isDismissible = true;
}

void EventRewardPanel::ShowFreeRewardUI(const EventMilestone& eventMilestone, bool claimable,
                                        Callback<const EventMilestone&> onClaim) {
    // The reset has to come first, since it would wipe the milestone and callback stored below.
    // The panel keeps its own copy of the milestone, so the claim does not rely on the caller's.
    ResetFreeRewardUI();
    _milestone = eventMilestone;
    _onClaim = std::move(onClaim);
    _title->SetText(fmt::format("Milestone {}", eventMilestone.number));
    const ItemRewards rewards = eventMilestone.GetItemRewards();
    ShowRewards(EventRewardEntries(rewards, false, false), CountedRewardKinds(rewards), claimable);
}

void EventRewardPanel::ShowRewardUI(std::string_view title, const ItemRewards& rewards, Action onClaim) {
    ResetFreeRewardUI();
    _onClaimRewards = std::move(onClaim);
    // Set after the reset, which turns it back on. A plain reward can then be left only through
    // its claim, not by tapping beside the card.
    _isDismissible = false;
    _title->SetText(title);
    // Gold, infinite lives and every booster entry count for the size, also a booster of none.
    const int kinds = (rewards.GoldRewardAmount > 0) + (rewards.InfiniteLifeRewardMinutes > 0) +
                      static_cast<int>(rewards.PowerUpRewardList.size());
    // A plain reward can always be claimed, unlike a milestone that is shown just to be looked at.
    ShowRewards(EventRewardEntries(rewards), kinds, true);
}

void EventRewardPanel::ShowRewards(const RewardEntries& entries, int count, bool claimable) {
    _rewardsParent->Add(RewardRow(entries, 200, 5));
    SetVisible(true);
    SetAlpha(0);
    // The steps follow one another: a fade of 0.2 s, then the burst with the goods growing, and
    // beside them the claim button. A reward that cannot be claimed stops before the button, which
    // the reset has hidden.
    TweenAlpha(1, 0.2f).Ease(Ease::InQuad).OnComplete(this, [this, claimable, count] {
        _particles->Burst(Vec2(0), 30, 420);
        _rewardsParent->SetScale(0.01f);
        _rewardsParent->TweenScale(CalculateRewardsParentScaleFromTotalRewardCount(count), 0.2f).Ease(Ease::OutBack);
        if (!claimable) return;
        _claimButton->SetVisible(true);
        _claimButton->SetScale(0.01f);
        _claimButton->TweenScale(ClaimButtonRestScale, 0.2f).Ease(Ease::OutBack).OnComplete(this, [this] {
            // Clicks count only once the button has finished growing, about 0.4 s after the panel
            // was asked to show.
            _isClaimWired = true;
        });
    });
}

void EventRewardPanel::ClaimButtonClicked() {
    if (!_isClaimWired || (!_milestone && !_onClaimRewards)) return;
    // Cleared before any callback runs, so a second click on the same showing claims nothing.
    _isClaimWired = false;
    _claimButton->SetVisible(false);
    // The callback is copied to a local because it may show the next reward on this panel, and the
    // reset would then clear the member while it is still running.
    if (const Action onClaimRewards = _onClaimRewards) {
        PlayButtonClick();
        return onClaimRewards();
    }
    // Copied for the same reason: the callback gets a reference, which must stay valid even if the
    // panel is reset meanwhile.
    const EventMilestone milestone = *_milestone;
    const auto onClaim = _onClaim;
    onClaim(milestone);
}

void EventRewardPanel::OnDimmerTapped() {
    // Leaving a milestone this way calls no callback, so it stays unclaimed.
    if (_isDismissible) HideFreeRewardUI();
}

void EventRewardPanel::HideRewardUI(Action onHidden) {
    TweenAlpha(0, 0.2f).Ease(Ease::OutQuad).OnComplete(this, [this, onHidden] {
        // Hidden first and the action run afterwards, so an action that shows the panel again is
        // not undone by this line.
        SetVisible(false);
        if (onHidden) onHidden();
    });
}

void EventRewardPanel::HideFreeRewardUI() {
    // The milestone and callbacks are kept through the fade; the next showing clears them.
    TweenAlpha(0, 0.2f).Ease(Ease::OutQuad).OnComplete(this, [this] { SetVisible(false); });
}

}  // namespace tandix
