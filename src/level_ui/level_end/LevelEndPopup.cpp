/*
 * Builds one of three dialogs, chosen by the type in the arguments, and lets the base class add
 * the panels below it. Begin must run first, since the builders read the level and date it stores.
 * The button handlers call OnLeaving before they lead away, which stops the countdown so that it
 * cannot start a level on top of the player's choice. Where the popup closes first, the next step
 * is passed along as an action.
 */
#include "level_ui/level_end/LevelEndPopup.h"

#include <fmt/core.h>

#include "core/ControllerManager.h"
#include "core/theme/Icon.h"
#include "economy/lives/LifeController.h"
#include "economy/subscription/SubscriptionOfferPopups.h"
#include "level_ui/common/LevelExits.h"
#include "level_ui/common/Pieces.h"
#include "player/record/UserController.h"
#include "ui/popup/PopupController.h"

namespace tandix {
namespace {

// Brings the same kind of popup back once the subscription offer has closed.
void ShowPopupOfType(const LevelResultPopupArgs& args) {
    switch (args.LevelEndPopupType) {
        case LevelEndPopupType::LevelFail: return Popups().ShowLevelFailedPopup(args);
        case LevelEndPopupType::LevelSuccess: return Popups().ShowLevelSuccessPopup(args);
        case LevelEndPopupType::LevelComing: return Popups().ShowNewLevelsComingSoonPopup(args);
    }
}

}  // namespace

void LevelEndPopup::ArrangePopup() {
    const auto& args = Args<LevelResultPopupArgs>();
    Begin(args.ChallengeDate, args.Level, args.LevelEndPopupType == LevelEndPopupType::LevelSuccess, "LevelEnd");
    switch (args.LevelEndPopupType) {
        case LevelEndPopupType::LevelFail:
            // The arguments carry level 0 after a loss, so the advertisement is judged by the
            // player's own level instead.
            return Present(BuildFailDialog(), Controllers().UserController->GetUserLevel());
        case LevelEndPopupType::LevelSuccess: return Present(BuildSuccessDialog(), _level);
        case LevelEndPopupType::LevelComing: return Present(BuildComingSoonDialog(), {});
    }
}

Ui LevelEndPopup::BuildFailDialog() {
    const Ui replay =
        Button("Try Again").Size(520, 160).Shine().Named("retry").OnTap(this, &LevelEndPopup::OnReplayButtonClicked);
    const UiList content = {
        Picture(Icon::HeartBroken).Size(320).Bob(),
        Label("So close! Give it another go.", Theme::Strong.Sized(50)),
        BuildButtons(replay),
        BuildRemoveAdsPanel(),
    };
    return Dialog("Level Failed", content).Ribbon(Theme::Red);
}

Ui LevelEndPopup::BuildSuccessDialog() {
    // _level is the next one to play, so the header subtracts one: a _level of 8 announces level 7
    // as clear.
    const UiList content = {
        BuildClearHeader(fmt::format("Level {}\nClear", _level - 1)),
        Well({Picture(Icon::ItemPack).Size(130).Wiggle(), Label("Your new items join the next levels!").Grow()})
            .Horizontal(),
        ProgressBar().Hidden().Bind(_nextLevelCountdown),
        BuildButtons(BuildNextButton()),
    };
    return Dialog("Well Done!", content);
}

Ui LevelEndPopup::BuildComingSoonDialog() {
    const Ui play =
        Button("Keep Playing").Size(560, 160).Named("play").OnTap(this, &LevelEndPopup::OnInfinityPlayButtonClicked);
    const UiList content = {
        Prize(Icon::Trophy),
        Label("Every level beaten!", Theme::Strong),
        Label("Keep playing for stars, events and your team."),
        BuildButtons(play),
        BuildRemoveAdsPanel(),
    };
    return Dialog("Champion!", content).Ribbon(Theme::Orange);
}

Ui LevelEndPopup::BuildRemoveAdsPanel() {
    const UserController& user = *Controllers().UserController;
    // Either way of being free of ads yields an empty element and leaves _removeAdsPanel unset,
    // which OnPopupHideStarted checks for.
    if (user.IsAdsRemoved() || user.IsAdsRemovedSubscription()) return {};
    return Button("Remove Ads", Theme::Purple)
        .Compact()
        .WithIcon(Icon::NoAds)
        .Named("remove-ads")
        .OnTap(this, &LevelEndPopup::OnRemoveAdsButtonClicked)
        .Bind(_removeAdsPanel);
}

void LevelEndPopup::OnPopupScaleCompleted() {
    ShowPanels(0.25f);
}

void LevelEndPopup::OnPopupHideStarted() {
    LevelEndPopupBase::OnPopupHideStarted();
    if (!_removeAdsPanel) return;
    _removeAdsPanel->SetAlpha(0);
    _removeAdsPanel->SetBlocksInput(false);
}

void LevelEndPopup::OnLeaving() {
    StopNextLevelCountdownCoroutine();
    LevelEndPopupBase::OnLeaving();
}

void LevelEndPopup::OnReplayButtonClicked() {
    PlayClickButtonAudio();
    OnLeaving();
    AskForRemoveAdsOffer();
    ClosePopup(false, {this, &LevelEndPopup::Replay});
}

// A player who has just paid for a life is spared the interstitial.
void LevelEndPopup::Replay() {
    // PickBoosters only returns an action, and the call at the end of the statement runs it at
    // once. Without a life the same kind of action is handed to the life popup instead, with the
    // way to the menu as the alternative.
    if (!Controllers().LifeController->IsLifeEmpty())
        return PickBoosters(_challengeDate, LeaveForLevel(_challengeDate))();
    const Action play{Unowned, [date = _challengeDate] { LevelExits::OpenLevel(date); }};
    LevelExits::AskForLife(ShowLifePopupLocations::EndGame, PickBoosters(_challengeDate, play), LeaveForMenu());
}

void LevelEndPopup::OnInfinityPlayButtonClicked() {
    PlayClickButtonAudio();
    OnLeaving();
    LevelExits::OpenLevel();
}

void LevelEndPopup::OnRemoveAdsButtonClicked() {
    OnLeaving();
    const LevelEndPopupType type = Args<LevelResultPopupArgs>().LevelEndPopupType;
    // The arguments are copied into the action because this popup is closed before it runs. Level
    // goes back to 0 after a loss, as it was when the popup first opened.
    const LevelResultPopupArgs again{.ChallengeDate = _challengeDate,
                                     .Level = type == LevelEndPopupType::LevelFail ? 0 : _level,
                                     .LevelEndPopupType = type};
    SubscriptionOfferPopupArgs offer;
    offer.OnPopupClose = {Unowned, [again] { ShowPopupOfType(again); }};
    Popups().CloseActivePopup(false, {this, [offer] { Popups().ShowSubscriptionAdvancedOfferPopup(offer); }});
}

void LevelEndPopup::StartNextLevelCountdownCoroutine() {
    // Does nothing unless the success dialog has bound its bar, and a second call while the
    // countdown runs does not start another.
    if (_nextLevelCountdown && !_nextLevelCounterCoroutine.IsRunning())
        _nextLevelCounterCoroutine = Run(NextLevelCountdown());
}

void LevelEndPopup::StopNextLevelCountdownCoroutine() {
    _nextLevelCounterCoroutine.Stop();
    // Stopping the task alone would leave the bar filling, as its tween runs independently of the
    // task.
    if (_nextLevelCountdown) _nextLevelCountdown->KillTweens();
}

// The bar fills evenly over five seconds while the text steps through 5, 4, 3, 2 and 1, one real
// second each, and ends on 0.
Task LevelEndPopup::NextLevelCountdown() {
    constexpr int Duration = 5;
    _nextLevelCountdown->SetVisible(true);
    _nextLevelCountdown->SetValue(0);
    _nextLevelCountdown->TweenValue(1, Duration).Ease(Ease::Linear);
    for (int left = Duration; left > 0; --left) {
        _nextLevelCountdown->SetText(std::to_string(left));
        co_await RealSeconds(1);
    }
    _nextLevelCountdown->SetText("0");
    // Goes on to the next level with the interstitial but without the booster popup that the Next
    // button offers.
    const Action leave = CheckReturnToMainMenuRequirements() ? LeaveForMenu() : LeaveForLevel({});
    leave();
}

}  // namespace tandix
