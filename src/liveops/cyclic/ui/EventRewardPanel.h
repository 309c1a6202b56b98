#pragma once

#include <optional>

#include "economy/rewards/RewardRow.h"
#include "platform/runtime/Callback.h"
#include "platform/ui/Widget.h"
#include "player/network/wire/EventMilestone.h"

namespace tandix {

/// The goods of a bundle as the event screens show them: gold "250", boosters, skip-its and ad-free minutes "+3",
/// infinite lives as a time, then the sticker. With `adFreeAsTime` the ad-free minutes read as a time too, with hours;
/// without `stickerCaption` the sticker is its picture alone.
RewardEntries EventRewardEntries(const ItemRewards& rewards, bool adFreeAsTime = false, bool stickerCaption = true);
/// The kinds that make a reward panel's slots shrink: gold, skip-its, ad-free and infinite-life minutes and each
/// booster entry, but not a sticker or an event item.
int CountedRewardKinds(const ItemRewards& rewards);

/// The slots of a reward panel shrink as more kinds share them: 0.9 for one, 0.8 for two or three, 0.675 for four,
/// 0.54 for five or more.
float CalculateRewardsParentScaleFromTotalRewardCount(int count);

/// The panel that rises over an event's screen to show one milestone's goods, with a claim button when they are due.
/// Cover the screen with it (`.Cover()`); it is hidden until shown, and a tap beside the card hides it again.
class EventRewardPanel : public Widget {
public:
    static constexpr float ClaimButtonRestScale = 0.35f;

    void ShowFreeRewardUI(const EventMilestone& eventMilestone, bool claimable,
                          Callback<const EventMilestone&> onClaim);
    /// Any bundle, under its own title. The claim button must be used: a tap beside the card does not hide it.
    void ShowRewardUI(std::string_view title, const ItemRewards& rewards, Action onClaim);
    /// Fades it out; `onHidden` runs once it is gone.
    void HideRewardUI(Action onHidden);
    void ResetFreeRewardUI();
    void HideFreeRewardUI();
    bool IsShowing() const { return IsVisible(); }

private:
    void BuildLayout() override;
    void ClaimButtonClicked();
    void OnDimmerTapped();
    /// `count` sizes the row: the number of kinds the bundle was given.
    void ShowRewards(const RewardEntries& entries, int count, bool claimable);

    Handle<Widget> _rewardsParent, _card;
    Handle<class ButtonWidget> _claimButton;
    Handle<class ParticlesWidget> _particles;
    Handle<class LabelWidget> _title;
    std::optional<EventMilestone> _milestone;
    Callback<const EventMilestone&> _onClaim;
    Action _onClaimRewards;
    bool _isClaimWired = false;  // once the button has grown in
    bool _isDismissible = true;
};

}  // namespace tandix
