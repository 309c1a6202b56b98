/*
 * Runs a chest from closed to claimed. Setup resets everything for a new chest, the first tap
 * opens it, and once the animation is far enough the rewards appear with either a claim button or
 * the offer of videos. Each watched video enlarges the totals and arranges the panel again. Both
 * claim buttons lead to the same handler, where the opened flag decides whether a tap opens or
 * claims.
 */
#include "economy/chest/ChestRewardPanel.h"

#include <utility>

#include <fmt/core.h>

#include "ads/AdvertisementController.h"
#include "ads/rewarded/RVButton.h"
#include "ads/rewarded/RVHybridController.h"
#include "ads/skip_its/SkipItsController.h"
#include "ads/skip_its/UseSkipItsButton.h"
#include "analytics/AnalyticsController.h"
#include "core/ControllerManager.h"
#include "core/audio/ButtonSound.h"
#include "core/support/SupportLogController.h"
#include "core/theme/Icon.h"
#include "core/time/Calendar.h"
#include "core/time/TimeController.h"
#include "economy/rewards/Grant.h"
#include "economy/rewards/RewardRow.h"
#include "platform/storage/Prefs.h"
#include "platform/tween/Animator.h"
#include "platform/ui/Ui.h"
#include "player/record/UserController.h"
#include "ui/chest/ChestColorController.h"

namespace tandix {

namespace {

const char* PlacementOf(ChestTypes type) {
    if (type == ChestTypes::CollectStar) return RVType::StarChest;
    return type == ChestTypes::ReachLevel ? RVType::LevelChest : "TandixPassChest";
}

/// The button takes input once the group is fully there.
void FadeIn(Widget& group, float delay, Widget& button) {
    button.SetBlocksInput(false);
    // A fade from an earlier arrangement may still be running, and two tweens would then drive the
    // same alpha.
    group.KillTweens();
    group.SetAlpha(0);
    group.TweenAlpha(1, 0.2f).Delay(delay).Ease(Ease::InQuad).Unscaled().OnComplete(&button, [&button] {
        button.SetBlocksInput(true);
    });
}

// Counts a label up from the old amount to the new. The wait of 0.6 seconds outlasts the fade-in
// of the rewards, which is done after 0.45.
void RunDigitAnimation(int start, int end, LabelWidget& text) {
    constexpr float Wait = 0.6f, Duration = 0.5f;
    const auto show = [&text](float value) { text.SetText(fmt::format("+{}", RoundToInt(value))); };
    // The label was made with the final amount, so the old one has to be put back before the wait.
    show(static_cast<float>(start));
    text.Animate(static_cast<float>(start), static_cast<float>(end), Duration, show)
        .Ease(Ease::Linear)
        .Delay(Wait)
        .Unscaled();
    text.TweenScale(1.3f, Duration / 2).Yoyo().Delay(Wait).Unscaled();
}

/// For the daily limit, which `UserController::GetChestRVLimit` works out.
void CountChestVideo() {
    const int now = Controllers().TimeController->GetServerUTCTimestamp();
    Prefs::SetInt("ChestRVWatchCount", Prefs::GetInt("ChestRVWatchCount") + 1);
    // Stores the start of the UTC day, not the moment: with 86400 seconds a day, 1000000 becomes
    // 950400.
    Prefs::SetInt("ChestRVLastWatchDate", now - now % SecondsPerDay);
}

}  // namespace

void ChestRewardPanel::BuildLayout() {
    const Ui claim =
        Button("Open").Shine().Named("claim").Bind(_claimButton).OnTap(this, &ChestRewardPanel::OnClaimClicked);
    // The rewards and the buttons have their room from the start, so that the chest stays where it is.
    Add(Column({
                   Stack({Stack().Bind(_rewards)}).Size(1000, 330),
                   Stack({Rays(1000), View<ChestColorController>().Size(700).Bind(_chest), Sparkles()}),
                   Column({claim, BuildVideoGroup()}).Justify(Align::Start).Height(480),
               })
            .Gap(0));
}

// Shown only while videos are left, so it brings its own claim button for players who want no more
// of them.
Ui ChestRewardPanel::BuildVideoGroup() {
    const Ui watch = View<RVButton>("Get More").Named("watch").Bind(_rvButton);
    const Ui claim = Button("Claim").Compact().MinSize(340, 120).Named("continue").Bind(_continueButton);
    return Column({Stack({watch, Label(Theme::Small).Pin(Anchor::Top, 0, 34).Bind(_videosLeft)}),
                   View<UseSkipItsButton>().Bind(_useSkipItsButton),
                   claim.OnTap(this, &ChestRewardPanel::OnClaimClicked)})
        .Bind(_rvRoot);
}

// Can be called again for another chest, so it resets all that the last one left behind. The
// layout has to be built first, since the handles used here are bound there.
void ChestRewardPanel::Setup(ChestTypes chestType, const ItemRewards& chestReward, const ItemRewards& rvReward,
                             int rvLimit, ChestColor color, ClaimCallback onClaimReward) {
    // A wait left over from an earlier chest would otherwise arrange the panel in the middle of
    // this one.
    StopAllTasks();
    _chestType = chestType;
    // Set before SetUpVideoButton, which passes it on as the placement.
    _context = PlacementOf(chestType);
    _totalRewards = chestReward;
    _oldTotalRewards = _additionalRewards = {};
    _rvReward = rvReward;
    _rvLimit = rvLimit;
    _rvsWatched = 0;
    _isChestOpened = _isJustOpened = false;
    _onClaimReward = std::move(onClaimReward);

    SetUpVideoButton();
    _chest->SetCurrentChest(color);
    _rewards->Clear();
    // Opening hides this button, and arranging a closed chest sets only its text.
    _claimButton->SetVisible(true);
    ArrangeAppropriateUI();
}

void ChestRewardPanel::SetUpVideoButton() {
    const bool usesSkipIts = Controllers().SkipItsController->UsesSkipItsAt(UseSkipItLocations::RewardedChest);
    // Gives the skip button a way to switch the video button's mode later; the flag read above is
    // only the starting state.
    _useSkipItsButton->Setup(UseSkipItLocations::RewardedChest, {_rvButton.Get(), &RVButton::SetUseSkipIts});
    _rvButton->Setup(
        {.Placement = _context, .UseSkipIts = usesSkipIts, .OnRVWatched = {this, &ChestRewardPanel::OnVideoWatched}});
    _rvButton->SetUnlocked(Controllers().RvHybridController->IsAdUnlocked(_context));
}

void ChestRewardPanel::OnClaimClicked() {
    PlayButtonClick();
    // The callback is taken out before it runs, so it cannot run again on another tap, nor if its
    // owner closes the panel from within it.
    if (_isChestOpened) return std::exchange(_onClaimReward, {})(_totalRewards, _additionalRewards);

    _isChestOpened = _isJustOpened = true;
    _chest->OpenChest();
    // From here on a tap would count as claiming, so the button is gone until the rewards are
    // shown.
    _claimButton->SetVisible(false);
    Run(WaitForOpening());
    UserController& player = *Controllers().UserController;
    Controllers().SupportLogController->Log(
        fmt::format("Chest Opened. Type: {} - Gold: {} - Total Gold: {}", ToString(_chestType),
                    _totalRewards.GoldRewardAmount, player.GetGold()),
        "ChestRewardPanel");
    // Counted on opening, whether or not the rewards are claimed afterwards.
    player.IncreaseOpenChestTotalCount();
}

Task ChestRewardPanel::WaitForOpening() {
    co_await Until([this] {
        // Progress alone would not do: it could belong to the state before the opening.
        const Animator& animator = _chest->ChestAnimator();
        return animator.CurrentState() == ChestColorController::OpenState && animator.Progress() >= 0.2f;
    });
    ArrangeAppropriateUI();
}

// Runs in Setup, after the opening and after each video. With a limit of 3 and one video watched
// it offers the videos with "2 Left"; with one left the label is hidden, and with none, or a limit
// of 0, the plain claim button takes over.
void ChestRewardPanel::ArrangeAppropriateUI() {
    if (!_isChestOpened) {
        _claimButton->SetText("Open");
        _rewards->SetVisible(false);
        _rvRoot->SetVisible(false);
        return;
    }
    const int videosLeft = _rvLimit - _rvsWatched;
    _claimButton->SetText("Claim");
    _claimButton->SetVisible(videosLeft <= 0);
    _rvRoot->SetVisible(videosLeft > 0);
    _videosLeft->SetText(fmt::format("{} Left", videosLeft));
    _videosLeft->SetVisible(videosLeft > 1);
    ShowRewards();
    _rewards->SetVisible(true);
    // Only the first arrangement after opening delays this button, by 1.5 seconds. The flag is
    // cleared in the same step, so that later videos do not hide it again.
    if (std::exchange(_isJustOpened, false)) FadeIn(*_continueButton, 1.5f, *_continueButton);
    // The claim button takes no taps until the rewards are fully visible.
    FadeIn(*_rewards, 0.25f, *_claimButton);
}

// Builds the row anew each time, and compares the totals with those before the last video to
// decide which amounts count up.
void ChestRewardPanel::ShowRewards() {
    const ItemRewards& total = _totalRewards;
    const ItemRewards& before = _oldTotalRewards;
    const float size = total.TotalRewardKinds() > 3 ? 170 : 220;
    _rewards->Clear();
    Widget& row = *_rewards->Add(Panel(Theme::DarkPanel).Horizontal().Gap(size / 6).Padding({40, 16}));

    AddSlot(row, LifePicture(), total.LifeRewardAmount, before.LifeRewardAmount, size);
    if (total.InfiniteLifeRewardMinutes > 0) {
        row.Add(RewardTile({LifePicture(true), InfiniteLifeText(total.InfiniteLifeRewardMinutes)}, size));
    }
    AddSlot(row, GoldPicture(total.GoldRewardAmount), total.GoldRewardAmount, before.GoldRewardAmount, size);
    // Adding rewards keeps each booster in its place.
    for (std::size_t i = 0; i < total.PowerUpRewardList.size(); ++i) {
        const PowerUpDTO& booster = total.PowerUpRewardList[i];
        // On the first showing the older list is empty, so the amount before is 0 and nothing
        // counts up.
        const int amountBefore = i < before.PowerUpRewardList.size() ? before.PowerUpRewardList[i].powerUpAmount : 0;
        AddSlot(row, BoosterPicture(booster.powerUpType), booster.powerUpAmount, amountBefore, size);
    }
}

// An amount of 0 gets no tile. A reward that was not there before appears with its final amount,
// while one that grew from 100 to 150 counts up.
void ChestRewardPanel::AddSlot(Widget& row, Image picture, int amount, int amountBefore, float size) {
    if (amount <= 0) return;
    Handle<LabelWidget> text;
    row.Add(RewardTile({std::move(picture), fmt::format("+{}", amount)}, size, &text));
    if (amountBefore > 0 && amountBefore != amount) RunDigitAnimation(amountBefore, amount, *text);
}

void ChestRewardPanel::OnVideoWatched() {
    ++_rvsWatched;
    // Has to be kept before the bundle is added, or no amount would seem to have changed. With 100
    // gold in the chest and 50 for each video, the second video leaves 150 here, 200 in the total
    // and 100 in the extras.
    _oldTotalRewards = _totalRewards;
    _totalRewards.AddRewards(_rvReward);
    _additionalRewards.AddRewards(_rvReward);
    CountChestVideo();
    Controllers().AnalyticsController->RewardVideoCollect(
        _context, Controllers().AdvertisementController()->LastLoadedRewardedVideoNetworkName,
        DescribeRewards(_rvReward));
    ArrangeAppropriateUI();
}

}  // namespace tandix
