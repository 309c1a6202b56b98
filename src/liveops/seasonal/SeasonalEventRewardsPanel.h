#pragma once

#include "platform/runtime/Task.h"
#include "platform/ui/Widget.h"

namespace tandix {

class ScrollWidget;
struct SeasonalEventReward;

/// One tier of the event popup's reward list: its number (a crown for the grand prize), the points it needs, its
/// reward and, once claimed, a check.
class SeasonalEventRewardTierItem : public Widget {
public:
    /// `tier` counts from 1.
    void InitializeSeasonalEventRewardTierItem(int tier, const SeasonalEventReward* reward, bool isClaimed,
                                               bool isUnlocked);
    void ShowRewardItems(const SeasonalEventReward* reward, bool isClaimed);

private:
    Handle<Widget> _rewards;
};

/// The event popup's list of reward tiers, tier 1 on top and the grand prize last; it opens where the player stands.
class SeasonalEventRewardsPanel : public Widget {
public:
    void Init();

private:
    void BuildLayout() override { Init(); }
    Task ScrollTo(float fromBottom);

    Handle<ScrollWidget> _scroll;
};

}  // namespace tandix
