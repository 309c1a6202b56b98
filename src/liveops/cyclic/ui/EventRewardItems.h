#pragma once

#include "economy/rewards/ItemRewards.h"
#include "liveops/cyclic/ui/RewardItemPlacement.h"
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
    /// Who says which way the chest's bubble opens; by default the nearest holder among its parents.
    void SetTowerPlatform(const RewardItemPlacement* platform) { _platform = platform; }

private:
    void BuildLayout() override;
    void ArrangeAppropriateUI();
    void OnClickChestBtn();
    /// Above, unless the holder stands near the top of its view, where an upward bubble would be cut off.
    bool ShowsBubbleOnTop();

    Handle<RewardBubble> _bubble;
    float _size;
    Handle<Widget> _single, _chest, _check;
    Handle<class PictureWidget> _picture;
    Handle<class LabelWidget> _amount;
    ItemRewards _reward;
    const RewardItemPlacement* _platform = nullptr;
    bool _hasReward = false, _isUnlocked = false, _isClaimed = false;
};

}  // namespace tandix
