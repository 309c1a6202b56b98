/*
 * Shows a closed chest that opens on the first tap of its button and lists what was inside. One
 * button serves both steps: the first tap opens the chest and runs the caller's `OnChestOpen`, the
 * second only closes the popup. Amounts come from the reward in the popup's arguments.
 */
#include "level_ui/flying_chest/FlyingChestRewardPopup.h"

#include "core/ControllerManager.h"
#include "core/Shorthands.h"
#include "core/theme/Icon.h"
#include "economy/rewards/RewardRow.h"
#include "platform/ui/Ui.h"
#include "player/record/UserController.h"

namespace tandix {
namespace {

constexpr float chestMoveTargetY = -350;

RewardEntries ListAmounts(const FlyingChestReward& reward) {
    RewardEntries entries;
    const auto add = [&entries](int amount, const char* picture) {
        // Amounts of zero are left out, so a reward of 50 gold and no lives gives the single entry
        // "+50".
        if (amount > 0) entries.push_back({picture, fmt::format("+{}", amount)});
    };
    add(reward.LifeRewardAmount, LifePicture());
    add(reward.GoldRewardAmount, Icon::Coin);
    for (const PowerUpDTO& booster : reward.PowerUpRewardList)
        add(booster.powerUpAmount, BoosterPicture(booster.powerUpType));
    return entries;
}

}  // namespace

void FlyingChestRewardPopup::BuildLayout() {
    Stack({
              Stack({Rays(1100), Picture(Icon::ChestSkyBlue).Size(520).Bob().Bind(_chestImage), Sparkles()})
                  .Pin(Anchor::Center)
                  .Bind(_chest),
              Banner("Flying Chest!", Theme::Blue).Pin(Anchor::Center, 0, 640),
              Stack().Pin(Anchor::Center, 0, 200).Hidden().Bind(_rewardsGroup),
              Button("Open")
                  .Named("claim")
                  .Shine()
                  .Pin(Anchor::Center, 0, -740)
                  .OnTap(this, &FlyingChestRewardPopup::OnClaimButtonClicked)
                  .Bind(_claimButton),
              CloseButton().Pin(Anchor::Center, 430, 820).OnTap(this, &FlyingChestRewardPopup::OnCloseButtonClicked),
          })
        .Fill();
}

void FlyingChestRewardPopup::OnClaimButtonClicked() {
    PlayClickButtonAudio();
    // The flag is set by the first tap, so the reward is granted and the chest counted just once,
    // however often the button is tapped.
    if (std::exchange(_isChestOpened, true)) return ClosePopup();
    ShowOpenChest();
    Args<FlyingChestRewardPopupArgs>().OnChestOpen();
    Player().IncreaseOpenChestTotalCount();
}

// On real time, since the level is paused.
void FlyingChestRewardPopup::ShowOpenChest() {
    _claimButton->SetText("Claim");
    // Locked until the rewards have faded in, 0.25 + 0.2 = 0.45 seconds later, so a quick double
    // tap cannot close the popup before they are seen.
    _claimButton->SetInteractable(false);
    _chestImage->SetImage(Icon::ChestSkyBlueOpen);
    // Moves the chest down from the centre to make room for the rewards, which sit 200 units above
    // it.
    _chest->TweenLocalMove({0, chestMoveTargetY, 0}, 0.6f).Ease(Ease::OutSine).Unscaled();

    _rewardsGroup->Add(RewardRow(ListAmounts(Args<FlyingChestRewardPopupArgs>().FlyingChestReward), 260, 3));
    // Made transparent before it becomes visible, since the fade starts only after its delay and
    // the row would otherwise show at full strength until then.
    _rewardsGroup->SetAlpha(0);
    _rewardsGroup->SetVisible(true);
    _rewardsGroup->TweenAlpha(1, 0.2f).Ease(Ease::InQuad).Delay(0.25f).Unscaled().OnComplete(this, [this] {
        _claimButton->SetInteractable(true);
    });
}

}  // namespace tandix
