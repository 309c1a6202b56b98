#pragma once

#include "economy/rewards/ItemRewards.h"
#include "platform/ui/Widget.h"

namespace tandix {

class RewardBubble;

/// What a milestone gives, as it stands on a road or a tower: one good with its amount, or a chest that opens a
/// bubble of its contents when there are several; a check mark once claimed.
class EventRewardItems : public Widget {
public:
    /// `bubble` lists a chest's contents; none leaves the chest shut.
    explicit EventRewardItems(RewardBubble* bubble = nullptr, float size = 150) : _bubble(bubble), _size(size) {}

    void InitializeEventRewardItem(const ItemRewards& rewardItem, bool isUnlocked);
    void SetClaimed(bool claimed);
    bool IsUnlocked() const { return _isUnlocked; }
    bool IsClaimed() const { return _isClaimed; }
    const ItemRewards& EventReward() const { return _reward; }
    /// Whether the bubble opens below rather than above; a tower platform near the bottom says so.
    void SetBubbleBelow(bool below) { _bubbleBelow = below; }

private:
    void BuildLayout() override;
    void ArrangeAppropriateUI();
    void OnClickChestBtn();

    Handle<RewardBubble> _bubble;
    float _size;
    Handle<Widget> _single, _chest, _check;
    Handle<class PictureWidget> _picture;
    Handle<class LabelWidget> _amount;
    ItemRewards _reward;
    bool _hasReward = false, _isUnlocked = false, _isClaimed = false, _bubbleBelow = false;
};

}  // namespace tandix
