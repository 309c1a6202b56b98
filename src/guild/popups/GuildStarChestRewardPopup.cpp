#include "guild/popups/GuildStarChestRewardPopup.h"

#include <fmt/format.h>

#include "core/ControllerManager.h"
#include "core/support/SupportLogController.h"
#include "core/theme/Icon.h"
#include "economy/rewards/RewardRow.h"
#include "guild/GuildPopupArgs.h"
#include "platform/ui/Ui.h"
#include "player/record/UserController.h"

namespace tandix {
namespace {

constexpr float RewardSize = 150;
constexpr float ClosedChestHeight = 180;                // over the middle of the box
const char* const ClosedChest = Icon::ClosedChests[6];  // the team's ocean-blue chest
const char* const OpenChest = Icon::OpenChests[6];

}  // namespace

void GuildStarChestRewardPopup::ArrangePopup() {
    const UiList content = {
        Stack(
            {
                // The closed chest stands high in the box; opened, it moves down under what came out of it.
                Stack({Stack({Rays(700), Picture(ClosedChest).Size(420).Bind(_chestImage)}).Bind(_chestRoot)})
                    .Offset(0, ClosedChestHeight),
                Panel(Theme::DarkPanel).Horizontal().Gap(24).Padding({36, 14}).Pin(Anchor::Top, 0, -90).Bind(_rewards),
            })
            .Size(900, 820),
        Button("Open")
            .Shine()
            .Named("openchest")
            .OnTap(this, &GuildStarChestRewardPopup::OnButtonClicked)
            .Bind(_button),
    };
    Add(Dialog("Team Chest", content)
            .Gap(24)
            .Ribbon(Theme::Blue)
            .OnClose(this, &GuildStarChestRewardPopup::OnCloseButtonClicked));
    // Closed: the chest in the middle, nothing shown yet.
    _isOpened = false;
    _chestRoot->SetOffset({0, 0});
    _rewards->SetVisible(false);
}

void GuildStarChestRewardPopup::OnButtonClicked() {
    PlayClickButtonAudio();
    if (_isOpened) return ClosePopup();
    _isOpened = true;
    ShowOpened();
    const auto& args = Args<GuildStarChestRewardPopupArgs>();
    args.OnChestOpen(args.GuildStarChestReward);
    Controllers().SupportLogController->Log(
        fmt::format("Team Chest Opened. Gold: {}", args.GuildStarChestReward.GoldRewardAmount),
        "GuildStarChestRewardPopup");
    Controllers().UserController->IncreaseOpenChestTotalCount();
}

void GuildStarChestRewardPopup::ShowOpened() {
    const GuildStarChestReward& reward = Args<GuildStarChestRewardPopupArgs>().GuildStarChestReward;
    _button->SetText("Claim");
    _button->SetInteractable(false);
    _chestImage->SetImage(OpenChest);

    _rewards->Clear();
    const auto slot = [this](const char* picture, int amount) {
        if (amount > 0) _rewards->Add(RewardTile({picture, fmt::format("+{}", amount)}, RewardSize));
    };
    slot(LifePicture(), reward.LifeRewardAmount);
    slot(GoldPicture(reward.GoldRewardAmount), reward.GoldRewardAmount);
    for (const PowerUpDTO& booster : reward.PowerUpRewardList)
        slot(BoosterPicture(booster.powerUpType), booster.powerUpAmount);

    // The rewards fade in while the chest makes room for them; the button takes a tap once they are all there.
    _rewards->SetVisible(true);
    _rewards->KillTweens();
    _rewards->SetAlpha(0);
    _rewards->TweenAlpha(1, 0.2f).Delay(0.25f).Ease(Ease::InQuad).Unscaled().OnComplete(this, [this] {
        _button->SetInteractable(true);
    });
    _chestRoot->GetNode().TweenLocalMoveY(ChestMoveTargetY, 0.6f).Ease(Ease::OutSine);
}

}  // namespace tandix
