#include "liveops/cyclic/ui/EventRewardItems.h"

#include "liveops/common/RewardBubble.h"
#include "liveops/cyclic/ui/EventRewardPanel.h"
#include "platform/ui/Ui.h"
#include "ui/theme/Icon.h"
#include "ui/widgets/ButtonSound.h"

namespace tandix {

void EventRewardItems::BuildLayout() {
    const UiList parts = {
        Column({Picture().Size(_size).Bind(_picture), Label(Theme::Amount).FontSize(_size * 0.36f).Bind(_amount)})
            .Gap(-18)
            .Bind(_single),
        Tappable(Picture(Icon::ChestPurple).Size(_size * 1.1f).Wiggle())
            .Named("chest")
            .OnTap(this, &EventRewardItems::OnClickChestBtn)
            .Hidden()
            .Bind(_chest),
        Picture(Icon::CheckGreen).Size(_size * 0.7f).Hidden().Bind(_check),
    };
    Add(Stack(parts));
}

void EventRewardItems::InitializeEventRewardItem(const ItemRewards& rewardItem, bool isUnlocked) {
    _reward = rewardItem;
    _hasReward = true;
    _isUnlocked = isUnlocked;
    ArrangeAppropriateUI();
}

void EventRewardItems::SetClaimed(bool claimed) {
    _isClaimed = claimed;
    ArrangeAppropriateUI();
}

void EventRewardItems::ArrangeAppropriateUI() {
    const bool showsCheck = _isUnlocked && _isClaimed;
    _check->SetVisible(showsCheck);
    const RewardEntries entries = _hasReward ? EventRewardEntries(_reward) : RewardEntries();
    const bool isChest = entries.size() >= 2;
    _single->SetVisible(!showsCheck && !entries.empty() && !isChest);
    _chest->SetVisible(!showsCheck && isChest);
    if (!entries.empty() && !isChest) {
        _picture->SetImage(entries.front().picture);
        _amount->SetText(entries.front().text);
    }
}

void EventRewardItems::OnClickChestBtn() {
    if (!_bubble) return;
    if (_bubble->IsShowing()) return _bubble->Hide();
    PlayButtonClick();
    _bubble->Show(_reward, _chest->CanvasPosition(), ShowsBubbleOnTop(), false);
}

bool EventRewardItems::ShowsBubbleOnTop() {
    if (!_platform) {
        for (Widget* parent = ParentWidget(); parent && !_platform; parent = parent->ParentWidget())
            _platform = dynamic_cast<const RewardItemPlacement*>(parent);
    }
    return !_platform || _platform->IsItemCloseToBottomBorder();
}

}  // namespace tandix
