/*
 * Runs the dialog that follows a level's clock running out. The player may continue for gold or
 * for a video, and both ways meet in Continue, which closes the popup and reports the extra
 * seconds. Closing instead walks through the warnings, one for each press, before the loss is
 * reported. A player short of gold also gets a panel with a free gold video, or a countdown while
 * the daily allowance is used up. The callbacks in NoMovesPopupArgs carry the outcome back to the
 * level.
 */
#include "level_ui/time_up/TimeUpPopup.h"

#include <fmt/core.h>

#include "ads/AdvertisementController.h"
#include "ads/rewarded/RVButton.h"
#include "ads/rewarded/RVHybridController.h"
#include "ads/skip_its/SkipItsController.h"
#include "ads/skip_its/UseSkipItsButton.h"
#include "analytics/AnalyticsController.h"
#include "core/ControllerManager.h"
#include "core/time/TimeController.h"
#include "level_ui/common/GoldCounter.h"
#include "level_ui/common/LevelExits.h"
#include "level_ui/common/LossWarning.h"
#include "level_ui/common/Pieces.h"
#include "level_ui/common/VideoTime.h"
#include "level_ui/time_up/VideoContinues.h"
#include "liveops/cyclic/CyclicEventControllerBase.h"
#include "liveops/cyclic/EventCycleController.h"
#include "player/record/UserController.h"
#include "ui/popup/PopupController.h"

namespace tandix {
namespace {

/// A reward that comes sooner after the video opened was not earned by watching.
bool WasVideoWatched() {
    return SecondsSinceVideoOpened() > 4;
}

bool UsesSkipIts() {
    return Controllers().SkipItsController->UsesSkipItsAt(UseSkipItLocations::LevelEnd);
}

// May be null when no event runs, so callers check it before use.
CyclicEventControllerBase* CurrentEvent() {
    return Controllers().EventCycleController->GetCurrentEventController();
}

}  // namespace

void TimeUpPopup::ArrangePopup() {
    const auto& args = Args<NoMovesPopupArgs>();
    // The free gold has its room from the start, so that the dialog does not jump when it shows.
    const bool isShortOfGold = Controllers().UserController->GetGold() < GoldPrice;
    // The builders bind the button handles, so this has to come before the Setup calls below.
    Add(PopupColumnBelowHud(
        {View<GoldCounter>(true), BuildDialog(), BuildFreeGoldPanel().Alpha(0).Hidden(!isShortOfGold)}));

    _useSkipItsButton->Setup(UseSkipItLocations::LevelEnd, {this, &TimeUpPopup::OnSkipItsToggleClicked});
    _retryRVButton->Setup({.Placement = args.IsChallenge ? "DailyChallengeContinue" : "EndGame",
                           .UseSkipIts = UsesSkipIts(),
                           .OnRVWatched = {this, &TimeUpPopup::OnRetryRVWatched}});
    SetUpFreeGoldButton();
    // Comes last because it reads whether the two video buttons show.
    UpdateSkipItsToggle();
}

Ui TimeUpPopup::BuildDialog() {
    const auto& args = Args<NoMovesPopupArgs>();
    const Stakes stakes = Stakes::OfThisLevel(args.IsChallenge, args.EarnedMatchScore, args.EventItemsCollected);
    // Kept for OnDestroy, which decides about the banner long after the stakes were worked out.
    _isTreasureQuestAtStake = stakes.treasureQuest;
    const bool isVideoOffered = VideoContinues::IsOffered(args.IsChallenge, args.ConsecutiveFailAmountInLevel);

    const Ui extraTime =
        Prize(Icon::Clock, 300)
            .With(
                Label(fmt::format("+{}s", ExtraSecondsReward), Theme::Huge.Sized(110)).Pin(Anchor::Center, 170, -105));
    // The prize and the warning share one place: the first press on close hides the one and shows
    // the other. The minimum height of 430 below keeps the dialog from shrinking when they swap.
    const UiList offer = {
        Column({extraTime, Label("Keep going with more time!", Theme::Strong.Sized(48))})
            .Gap(8)
            .Bind(_plus60SecondsContainer),
        View<LossWarning>(stakes, LossWarning::Occasion::TimeUp).FillWidth().Hidden().Bind(_warning),
    };
    const UiList content = {
        Stack(offer).FillWidth().MinSize(0, 430),
        GoldButton("Continue", std::to_string(GoldPrice))
            .Size(660, 156)
            .Shine()
            .Named("continue-gold")
            .OnTap(this, &TimeUpPopup::OnRetryWithGoldClicked),
        View<RVButton>("Continue Free", Theme::Primary)
            .Size(660, 156)
            .Named("continue-video")
            .Hidden(!isVideoOffered)
            .Bind(_retryRVButton),
        View<UseSkipItsButton>().Bind(_useSkipItsButton),
        isVideoOffered ? Ui()
                       : Button("Give Up", Theme::Danger)
                             .Compact()
                             .MinSize(380, 120)
                             .Named("give-up")
                             .OnTap(this, &TimeUpPopup::OnCloseButtonClicked),
    };
    // The close button takes the same path as Give Up, so a dialog that offers a video, and
    // therefore has no Give Up button, can still be left.
    return Dialog("Time's Up!", content).Ribbon(Theme::Red).OnClose(this, &TimeUpPopup::OnCloseButtonClicked).Gap(24);
}

Ui TimeUpPopup::BuildFreeGoldPanel() {
    const UiList content = {
        Picture(Icon::Gold1).Size(130),
        Label(fmt::format("+{}", FreeGoldAmount), Theme::Amount.Colored(Theme::GoldText)),
        Label(Theme::Small).Lines(2).Grow().Bind(_botLimitText),
        View<RVButton>("Free", Theme::Primary).Size(300, 124).Named("free-gold").Bind(_goldRVButton),
        Pill({Picture(Icon::Hourglass).Size(64), Label(Theme::Heading.Sized(48)).Bind(_botRemainingTimeText)})
            .Hidden()
            .Bind(_botRemainingTime),
    };
    return Card(Theme::Purple, content).Horizontal().Gap(12).Width(860).Bind(_botPanel);
}

void TimeUpPopup::OnPopupScaleCompleted() {
    // Gold is read again here rather than taken from the arranging. The banner is hidden and the
    // allowance looked up only if the panel really shows.
    _botPanel->SetVisible(Controllers().UserController->GetGold() < GoldPrice);
    if (_botPanel->IsVisible()) {
        _botPanel->SetAlpha(1);
        PopIn(*_botPanel);
        Controllers().AdvertisementController()->HideBanner();
        InitializeFreeGoldAdUI();
    }
}

// The bottom panel only turns clear, so that the column does not move while the popup shrinks.
void TimeUpPopup::OnPopupHideStarted() {
    _botPanel->SetAlpha(0);
    _warning->SetVisible(false);
}

void TimeUpPopup::OnDestroy() {
    // The ticking task captures this popup, so it must not outlive it.
    StopFreeGoldTimerCoroutine();
    const bool wasTreasureQuestShown = _isTreasureQuestAtStake && _isWarningShown;
    // The banner returns only after a real close. It stays away when the store is about to open,
    // and when a treasure quest was at stake and the player had begun to give up.
    if (_isStoreOpening || wasTreasureQuestShown || !IsClosed()) return;
    if (auto* ads = AdvertisementController::Instance()) ads->ShowBanner(BannerPlacement::EndLevel);
}

void TimeUpPopup::UpdateSkipItsToggle() {
    // The switch has a use only beside a video button, so it goes when neither is on offer, even
    // if the controller would show it.
    const bool isAnyVideoOffered = _retryRVButton->IsVisible() || _goldRVButton->IsActiveAndEnabled();
    _useSkipItsButton->SetVisible(Controllers().SkipItsController->GetShowSkipItsButton() && isAnyVideoOffered);
}

void TimeUpPopup::OnSkipItsToggleClicked(bool useSkipIts) {
    // One switch serves both videos, so both buttons must receive the same choice.
    _retryRVButton->SetUseSkipIts(useSkipIts);
    _goldRVButton->SetUseSkipIts(useSkipIts);
}

void TimeUpPopup::OnRetryRVWatched() {
    const auto& args = Args<NoMovesPopupArgs>();
    // The reward may arrive after the popup has closed, and must not then continue the level a
    // second time or use up a daily video.
    if (IsClosed()) return;
    if (!WasVideoWatched()) return args.OnRewardedNotWatched();
    // Only a watched video counts towards the limits; a continue for gold leaves them alone.
    VideoContinues::CountOne(args.IsChallenge);
    Controllers().UserController->SetRewardedReviveLastWatchDay(Controllers().TimeController->GetPassedDaysUntilNow());
    Continue();
}

void TimeUpPopup::OnRetryWithGoldClicked() {
    PlayClickButtonAudio();
    UserController& user = *Controllers().UserController;
    if (user.GetGold() < GoldPrice) {
        // Set before closing, so that OnDestroy sees it and leaves the banner off.
        _isStoreOpening = true;
        // The arguments are copied because this popup is gone by the time the player returns from
        // the store. The action is unowned for the same reason: it has to run without the popup.
        const Action reopen{Unowned, [args = Args<NoMovesPopupArgs>()] { Popups().ShowNoMovesPopup(args); }};
        return ClosePopup(false, LevelExits::VisitStore(ShowStoreLocations::EndGame, reopen));
    }
    // Exactly 100 gold is enough, since only a smaller sum is sent to the store.
    user.ConsumeGold(GoldPrice, "continue", "continue", "continue", "continue");
    Continue();
}

// The shared end of both ways to continue. Whatever pays for it, gold or a counted video, must be
// settled before this call.
void TimeUpPopup::Continue() {
    if (CurrentEvent()) CurrentEvent()->ContinueUsed();
    ClosePopup();
    Args<NoMovesPopupArgs>().OnRewardedWatched(ExtraSecondsReward, {});
    Controllers().AnalyticsController->TreasureQuestRevive();
}

void TimeUpPopup::SetUpFreeGoldButton() {
    const std::string placement =
        Args<NoMovesPopupArgs>().IsChallenge ? "DailyChallengeContinueFreeGold" : "EndGameFreeGold";
    _goldRVButton->Setup({.Placement = placement,
                          .UseSkipIts = UsesSkipIts(),
                          .OnRVWatched = {this, &TimeUpPopup::OnFreeGoldRVWatched}});
    // The unlock is looked up by placement, so a daily challenge and a normal level can differ.
    _goldRVButton->SetUnlocked(Controllers().RvHybridController->IsAdUnlocked(placement));
}

void TimeUpPopup::InitializeFreeGoldAdUI() {
    if (UpdateFreeGoldAdUI()) {
        SetUpFreeGoldButton();
    } else if (!_freeGoldTimerCoroutine.IsRunning()) {
        // The check before this keeps a second ticker from starting when the panel is refreshed
        // while one already runs. The task's function returns true for as long as no video is on
        // offer.
        _freeGoldTimerCoroutine = Run(EveryRealSecond([this] { return !UpdateFreeGoldAdUI(); }));
    }
}

// Shows either the button with the number left or the hourglass with the time to wait, never both.
// An allowance of 3 reads "3 left today"; at 0 the countdown appears.
bool TimeUpPopup::UpdateFreeGoldAdUI() {
    const int allowance = Controllers().UserController->GetRewardedVideoRemainingLimit();
    const bool isOffered = allowance > 0;
    _goldRVButton->SetVisible(isOffered);
    _botLimitText->SetVisible(isOffered);
    _botRemainingTime->SetVisible(!isOffered);
    if (isOffered) _botLimitText->SetText(fmt::format("{} left today", allowance));
    if (!isOffered) {
        // A wait that has already run out shows as zero rather than as a negative time.
        const int seconds = std::max(0, Controllers().AdvertisementController()->GetRewardedVideoLimitRemainingTime());
        _botRemainingTimeText->SetText(TimeController::GetPrettyTimeTextAlternate(seconds));
    }
    UpdateSkipItsToggle();
    return isOffered;
}

void TimeUpPopup::OnFreeGoldRVWatched() {
    if (WasVideoWatched()) {
        Controllers().UserController->AddGold(FreeGoldAmount, "none");
        Controllers().AdvertisementController()->DecreaseRewardedVideoLimit();
    }
    // Refreshed last, so that the panel reads the allowance after the decrease. If that was the
    // final video, this starts the countdown.
    InitializeFreeGoldAdUI();
}

void TimeUpPopup::StopFreeGoldTimerCoroutine() {
    _freeGoldTimerCoroutine.Stop();
}

void TimeUpPopup::OnCloseButtonClicked() {
    PlayClickButtonAudio();
    // The level hears of the last chance on the first press only, however many warnings follow.
    if (!std::exchange(_isWarningShown, true)) Args<NoMovesPopupArgs>().OnLastChanceShow();
    _plus60SecondsContainer->SetVisible(false);
    // With two warnings the first two presses show them and the third gives up. With none, the
    // first press already does.
    if (!_warning->ShowNext()) OnCloseButtonConfirmClicked();
}

void TimeUpPopup::OnCloseButtonConfirmClicked() {
    // Handed to ClosePopup rather than called here, so the loss is reported as part of closing.
    // The event hears of it before the level does.
    const auto giveUp = [this] {
        if (CurrentEvent()) CurrentEvent()->LevelFailed();
        Args<NoMovesPopupArgs>().OnRewardedNotWatched();
    };
    ClosePopup(true, {this, giveUp});
}

}  // namespace tandix
