/*
 * Draws one milestone's reward in one of three looks: a single good, a chest or a check mark.
 * `InitializeEventRewardItem` and `SetClaimed` store their part of the state and then both call
 * `ArrangeAppropriateUI`, which decides the look from all of it. Both need the widgets of
 * `BuildLayout` to exist. A tap on the chest toggles the bubble it was given, placed by the
 * nearest holder that knows where the item stands.
 */
#include "liveops/cyclic/ui/EventRewardItems.h"

#include <fmt/core.h>
#include <optional>

#include "core/ControllerManager.h"
#include "core/time/TimeController.h"
#include "economy/catalogue/PairController.h"
#include "player/profile/ProfileController.h"

#include "core/theme/Icon.h"
#include "liveops/common/RewardBubble.h"
#include "liveops/cyclic/ui/EventRewardPanel.h"
#include "platform/ui/Ui.h"

namespace tandix {
namespace {

// Returns the first good found in a fixed order of preference. It is asked only for rewards of
// fewer than two kinds, so the order rarely has to choose. Nothing is returned when no branch
// matches, for example for a reward of ad-free time alone.
std::optional<RewardEntry> SingleReward(const ItemRewards& reward) {
    if (!reward.PowerUpRewardList.empty()) {
        const PowerUpDTO& booster = reward.PowerUpRewardList.front();
        return RewardEntry{BoosterPicture(booster.powerUpType), fmt::format("+{}", booster.powerUpAmount)};
    }
    if (reward.HasMatchItemReward())
        return RewardEntry{Controllers().PairController->GetPairMatchItemIconByType(reward.EventMatchItem), ""};
    if (reward.GoldRewardAmount > 0)
        return RewardEntry{GoldPicture(reward.GoldRewardAmount), std::to_string(reward.GoldRewardAmount)};
    // The reward counts minutes and the text function takes seconds: 30 minutes are passed as
    // 1800.
    if (reward.InfiniteLifeRewardMinutes > 0)
        return RewardEntry{LifePicture(true), TimeController::GetPrettyTimeText(reward.InfiniteLifeRewardMinutes * 60)};
    // The manager is checked first because the picture comes from one of its controllers. A
    // sticker without a known picture is not shown, and the search goes on to skip-its.
    if (!reward.StickerID.empty() && ControllerManager::Instance()) {
        if (const std::optional<Image> sticker =
                Controllers().ProfileController->GetSpriteForStickerId(reward.StickerID))
            return RewardEntry{*sticker, ""};
    }
    if (reward.SkipItsAmount > 0) return RewardEntry{Icon::SkipIt, fmt::format("+{}", reward.SkipItsAmount)};
    return std::nullopt;
}

}  // namespace

void EventRewardItems::BuildLayout() {
    // The parts scale with the item: at the default size of 150 the amount is written at 54, the
    // chest is 165 and the check 105. The negative gap pulls the amount up over the picture's
    // lower edge.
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
    // The claimed flag is left as it was, so `SetClaimed` may come before or after this call.
    _reward = rewardItem;
    _hasReward = true;
    _isUnlocked = isUnlocked;
    ArrangeAppropriateUI();
}

void EventRewardItems::SetClaimed(bool claimed) {
    _isClaimed = claimed;
    ArrangeAppropriateUI();
}

// A claimed item shows its check alone (once unlocked); an unclaimed one shows a chest for two kinds or more, else
// its one good: a booster first, then the event item, gold, infinite lives, the sticker or skip-its. Ad-free time
// is no kind of its own here.
void EventRewardItems::ArrangeAppropriateUI() {
    // A claimed item that is still locked shows nothing at all: the check needs both flags, and
    // the return below skips the other looks.
    _check->SetVisible(_hasReward && _isUnlocked && _isClaimed);
    _single->SetVisible(false);
    _chest->SetVisible(false);
    if (!_hasReward || _isClaimed) return;
    if (_reward.TotalRewardKinds() >= 2) return _chest->SetVisible(true);
    _single->SetVisible(true);
    const std::optional<RewardEntry> shown = SingleReward(_reward);
    // With no good to show, the picture and amount are hidden too, so those of an earlier reward
    // do not stay on screen.
    _picture->SetVisible(shown.has_value());
    _amount->SetVisible(shown.has_value());
    if (!shown) return;
    _picture->SetImage(shown->picture);
    _amount->SetText(shown->text);
}

void EventRewardItems::OnClickChestBtn() {
    if (!_bubble) return;
    // A tap while the bubble is open only closes it, whichever chest opened it; the next tap opens
    // it for this one.
    if (_bubble->IsShowing()) return _bubble->Hide();
    _bubble->Show(_reward, _chest->CanvasPosition(), ShowsBubbleOnTop(), false);
}

bool EventRewardItems::ShowsBubbleOnTop() {
    // The holder is looked up at the first tap rather than on creation, when the item may not have
    // a parent yet. Once found it is kept, so moving the item to another holder later needs
    // `SetTowerPlatform`. If none is found the bubble opens on top, and the next tap searches
    // again.
    if (!_platform) {
        for (Widget* parent = ParentWidget(); parent && !_platform; parent = parent->ParentWidget())
            _platform = dynamic_cast<const RewardItemPlacement*>(parent);
    }
    return !_platform || _platform->IsItemCloseToBottomBorder();
}

}  // namespace tandix
