// The end of play, what follows a loss, and the ways out of a level.

#include <algorithm>

#include "ads/AdvertisementController.h"
#include "ads/interstitial/InterstitialController.h"
#include "analytics/AnalyticsController.h"
#include "core/ControllerManager.h"
#include "core/audio/AudioController.h"
#include "core/config/ConfigController.h"
#include "core/consent/IDFAController.h"
#include "core/events/EventManager.h"
#include "core/scenes/SceneLoadingController.h"
#include "core/session/SessionDataController.h"
#include "economy/boosters/PowerUpController.h"
#include "events/treasure_quest/TreasureQuestStateMachine.h"
#include "gameplay/boosters/PreLevelPowerUpController.h"
#include "gameplay/camera/CameraFollowController.h"
#include "gameplay/crown_rush/CrownRushUfoController.h"
#include "gameplay/input/InputController.h"
#include "gameplay/level/DifficultyRules.h"
#include "gameplay/level/LevelController.h"
#include "gameplay/match/PairMatchController.h"
#include "gameplay/scene/GamePlaySceneController.h"
#include "gameplay/scene/LevelAnalytics.h"
#include "gameplay/scene/LevelFeedback.h"
#include "gameplay/tutorial/TutorialController.h"
#include "guild/GuildController.h"
#include "level_ui/boosters/PowerUpItemUI.h"
#include "level_ui/eye_break/EyeBreakController.h"
#include "level_ui/hud/CountdownBarUI.h"
#include "level_ui/hud/GameplayUI.h"
#include "level_ui/hud/ResumeGameController.h"
#include "level_ui/level_end/LevelEndPopup.h"
#include "level_ui/time_up/TimeUpPopup.h"
#include "liveops/cyclic/CyclicEventControllerBase.h"
#include "liveops/cyclic/EventCycleController.h"
#include "liveops/daily_challenge/DailyChallengeController.h"
#include "liveops/quests/QuestController.h"
#include "platform/runtime/Saturating.h"
#include "player/record/DifficultyHelperDTO.h"
#include "player/record/UserController.h"
#include "ui/community/CheckUsOutOnFacebookController.h"
#include "ui/popup/PopupChain.h"
#include "ui/popup/PopupController.h"

namespace tandix {
namespace {

// The time-up popup is told of no more than this many losses in a row.
constexpr int MaxProgressiveLostCount = 4;

void ShowBanner() {
    AdvertisementController& ads = *Controllers().AdvertisementController();
    if (!ads.IsBannerShown) ads.ShowBanner(BannerPlacement::EndLevel);
}

}  // namespace

// Ends play once, for a win or a loss. What must not be lost is settled at once; the popups follow
// in OnLevelWon or OnLevelLost when no ad is in the way.
void GamePlaySceneController::FinishGame(bool isWin) {
    // The last pair and the end of the clock can both lead here, and the first to arrive decides
    // the result.
    if (CurrentState == GameStates::AfterGame) return;
    CrashlyticsLog("Level Finished");
    // Set before play is stopped, so that anything StopPlay sets off finds the level already over.
    CurrentState = GameStates::AfterGame;
    EyeBreakController->StopCountDownCoroutine();
    // A finished level must not be resumed from its snapshot.
    DeleteCurrentProgressData();
    StopPlay();

    if (isWin) {
        AnnounceWin();
        RecordWin();
    } else if (Controllers().SessionDataController->IsEventLevel) {
        // The current event can be null. A win is reported to the event in AnnounceWin instead.
        if (auto* event = Controllers().EventCycleController->GetCurrentEventController()) event->EventLevelFailed();
    }
    StartWaitForAdClose({this, isWin ? &GamePlaySceneController::OnLevelWon : &GamePlaySceneController::OnLevelLost});
}

void GamePlaySceneController::FinishIfTrayIsEmpty() {
    // The state test matters to ContinueLevel, which has to set InGame before it calls this.
    if (CurrentState == GameStates::InGame && PairMatchController->GetRemainingMatches() <= 0) FinishGame(true);
}

// Shared by the normal end and by a restart from the pause popup. It leaves the clock's value and
// the attempt's figures alone, since the outcome is worked out from them afterwards.
void GamePlaySceneController::StopPlay() {
    // Goes first, so that nothing the steps below set off comes back through these subscriptions.
    UnregisterEvents();
    StopCountdown();
    StopComboCountdown();
    HideOutlineHint();
    StopFreezeCoroutine();
    LevelFeedback->StopScreenEffectsCoroutine();

    // The freeze task was stopped above and no longer gets to hide its own scrim.
    GameplayUI->HideFreezeScrim();
    GameplayUI->HideInGameUI();
    GameplayUI->ShowEndGameUI();
    GameplayUI->CountdownBarUI->StopCountdown();
    TutorialController->HideTutorial();

    LevelController->StopLevel();
    PairMatchController->StopPairMatch();
    CameraFollowController->SetTargetTransform(nullptr);
    CameraFollowController->SetFollowTargetStatus(false);
    InputController->SetInputDetectionStatus(false);
    // Ends a touch still under way when play stops, now that detection is off.
    InputController->SimulateTouchUp();
    HintPowerUpItemUI->StopShowOffSequence();
    FreezeTimePowerUpItemUI->StopShowOffSequence();
}

// Runs ahead of RecordWin, so the user level passed on here is read before the win is recorded.
void GamePlaySceneController::AnnounceWin() {
    ControllerManager& controllers = Controllers();
    EventManager::DoFireLevelCompleteEvent();
    controllers.InterstitialController->ShowInterstitial(InterstitialType::LevelEndPreStar, "levelEndPreStar");
    controllers.checkUsOutOnFacebookController->OnRoundWon(controllers.UserController->GetUserLevel());
    controllers.IdfaController->OnRoundWon();
    if (auto* event = GetActiveEvent()) {
        if (controllers.SessionDataController->IsEventLevel) {
            // An event level reports only the seconds left; an ordinary level also reports the
            // items collected for the event.
            event->EventLevelCompleted(CurrentCountdownSeconds);
        } else {
            event->EventProgressMade(CurrentCountdownSeconds, _attempt.itemCollectScore);
        }
    }
    controllers.AnalyticsController->LevelComplete();
}

void GamePlaySceneController::HandOverStars() {
    // Emptying the count means a second call hands over nothing. With 12 stars earned, the
    // previous count becomes 12 and the earned count 0.
    const int stars = std::exchange(_attempt.earnedStarCount, 0);
    _attempt.previousEarnedStarCount = stars;
    Controllers().QuestController->IncreaseQuestStarCollectAmount(stars);
    Controllers().QuestController->SetSessionStarCollectVariables(stars);
    Controllers().GuildController->UpdateEventsProgress(stars);
}

// Time has run out

void GamePlaySceneController::OnLevelLost() {
    Controllers().AudioController->PlaySoundOneShot(AudioController::FailAudioClip);
    if (Controllers().SessionDataController->IsEventLevel) {
        // The count does not matter here, because an event level skips the time-up popup that
        // would use it.
        Run(RunPopupChain(LossChain(0)));
        return;
    }
    // Continuing keeps the same attempt, so running out of time again after a continue raises this
    // further.
    _attempt.consecutiveLostCount = SaturatingAdd(_attempt.consecutiveLostCount, 1);
    if (IsDailyChallenge()) {
        DailyChallengeController& challenges = *Controllers().DailyChallengeController;
        // The failure is reported before the number of attempts is asked for. Challenges return
        // early and so touch neither the helper tier nor the lost count.
        challenges.OnAttemptFailed(_attempt.challengeDate);
        Run(RunPopupChain(LossChain(challenges.GetAttemptsForChallenge(_attempt.challengeDate))));
        return;
    }
    // Has to come before the lost count is raised, because GetOutcome reads that count as the
    // earlier losses and would otherwise include this one.
    SetHelperTierOnLoss();
    UserController& user = *Controllers().UserController;
    if (DifficultyRules::CountsAsLoss(GetOutcome())) {
        user.SetLastLevelLostCount(SaturatingAdd(user.GetLastLevelLostCount(), 1));
    }
    // A first loss passes 1, and a sixth in the same attempt passes 4.
    Run(RunPopupChain(LossChain(std::clamp(_attempt.consecutiveLostCount, 1, MaxProgressiveLostCount))));
}

// The time-up popup may leave for the store and come back as a new popup, so the chain waits for the player's
// decision rather than for that popup.
PopupChain GamePlaySceneController::LossChain(int progressiveLostCount) {
    const bool isEventLevel = Controllers().SessionDataController->IsEventLevel;
    // Cleared for each loss, or an earlier decision to give up would open the level-end popup
    // after a continue.
    _hasGivenUp = false;
    return {
        {.Popup = "EventLevelEndPopup",
         .IsDue = [=](auto&) { return isEventLevel; },
         .Open = [](auto&) { Popups().ShowEventLevelEndPopup(false); }},
        {.Popup = "TimeUpPopup",
         .IsDue = [=](auto&) { return !isEventLevel; },
         .Open =
             [=, this](PopupChainVisit& visit) {
                 // Taken before the popup opens, so that either decision finds it ready to release
                 // the chain.
                 _lossDecided = visit.Hold();
                 ShowAppropriateLevelFailPopup(progressiveLostCount);
             }},
        {.Popup = "LevelEndPopup",
         .IsDue = [this](auto&) { return _hasGivenUp; },
         .Open = [this](auto&) { OnFailClose(); }},
    };
}

// Read afresh at each call, so a change to the clock, the pairs or the lost count between two
// calls changes the answer.
LevelOutcome GamePlaySceneController::GetOutcome() const {
    return {.startSeconds = _attempt.calculatedStartTime,
            .secondsLeft = CurrentCountdownSeconds,
            .boosterSeconds = _attempt.totalBoosterTime,
            .pairsLeft = PairMatchController->GetRemainingMatches(),
            .earlierLosses = Controllers().UserController->GetLastLevelLostCount()};
}

void GamePlaySceneController::SetHelperTierOnLoss() {
    UserController& user = *Controllers().UserController;
    const DifficultyHelperDTO& config = *Controllers().ConfigController->DifficultyHelperConfig;
    // The player's gold has a say in this as well as the outcome. The tier rises by one step at a
    // time.
    if (DifficultyRules::DeservesMoreHelp(config, GetOutcome(), user.GetGold())) {
        user.SetHelperTier(SaturatingAdd(user.GetHelperTier(), 1));
    }
}

// The popup leads to ContinueLevel or GiveUp, and each of them releases the waiting chain. The
// last-chance report sends 2 where the end of the clock sent 1.
void GamePlaySceneController::ShowAppropriateLevelFailPopup(int progressiveLostCount) {
    Popups().ShowNoMovesPopup({.OnRewardedWatched = {this, &GamePlaySceneController::ContinueLevel},
                               .OnRewardedNotWatched = {this, &GamePlaySceneController::GiveUp},
                               .IsChallenge = IsDailyChallenge(),
                               .CollectedStarCount = _attempt.earnedStarCount,
                               .EarnedMatchScore = _attempt.seasonalEventScore,
                               .ConsecutiveFailAmountInLevel = _attempt.consecutiveLostCount,
                               .ProgressiveLostCountInLevel = progressiveLostCount,
                               .EventItemsCollected = _attempt.itemCollectScore,
                               .OnLastChanceShow = {this, [this] { Analytics().SendLevelOutOfTimeEvents(2); }}});
}

// Undoes what StopPlay did and resumes the same attempt with its score and stars kept. The clock
// is set to the seconds given, not raised by them.
void GamePlaySceneController::ContinueLevel(int seconds, const PowerUpDTO& reward) {
    // The member is emptied before the call, so the chain is released only once. As the player has
    // not given up, its level-end popup is not due.
    std::exchange(_lossDecided, {})();
    SetGamePaused(false);
    // Countdown would wait for as long as this flag stayed set.
    SetCountdownFreezed(false);
    // Must be set before StartTimers, or the timers would find the clock at zero and end.
    CurrentCountdownSeconds = seconds;
    // Gives the player a full 15 seconds before the hint is nudged again.
    WithoutMatchSeconds = 0;
    if (reward.powerUpAmount > 0) {
        Controllers().PowerUpController->BuyPowerUpWithoutGold(PowerUpTypes::Hint, reward.powerUpAmount);
    }
    StartTimers();
    ResumeGameController->HideTimeLowPulse();

    RegisterEvents();
    // Needed before the check at the end, which does nothing outside InGame, and for FinishGame to
    // accept a new result.
    CurrentState = GameStates::InGame;
    GameplayUI->HideBeforeGameUI();
    GameplayUI->ShowInGameUI(nullptr);
    PairMatchController->StartPairMatch();
    InputController->SetInputDetectionStatus(true);
    // The subscriptions were gone while the popup was up, so a tray emptied in that time is
    // noticed here, once play is fully running and can be stopped again.
    FinishIfTrayIsEmpty();
}

void GamePlaySceneController::GiveUp() {
    // Moves the stars into the previous count, which is why the next line reads them from there.
    HandOverStars();
    Controllers().UserController->AddStarsAwarded(_attempt.previousEarnedStarCount);
    // Set before the popup closes, because closing it releases the chain, which then reads this
    // flag to decide on the level-end popup.
    _hasGivenUp = true;
    Popups().CloseActivePopup(false, std::exchange(_lossDecided, {}));
    Analytics().SendLevelFailedEvents();
    Controllers().AnalyticsController->LevelFail();
}

void GamePlaySceneController::OnFailClose() {
    LevelResultPopupArgs args{.ChallengeDate = _attempt.challengeDate,
                              .LevelEndPopupType = LevelEndPopupType::LevelFail};
    // The banner is tied to the popup's opening, and only when the treasure quest can be shown.
    if (Controllers().TreasureQuest->CanShowTreasureQuest()) args.OnPopupOpen = {this, ShowBanner};
    EventManager::DoFireLevelFailEvent({}, "Fail");
    Popups().ShowLevelFailedPopup(std::move(args));
}

// Leaving

void GamePlaySceneController::DestroyGame() {
    CrownRushUfoController->DestroyCrownRushUfo();
    PreLevelPowerUpController->DestroyPreLevelPowerUps();
    LevelController->DestroyLevel();
    PairMatchController->DestroyPairMatch();
}

void GamePlaySceneController::RestartGame() {
    // The old board has to go before PrepareGame builds the next one.
    DestroyGame();
    PrepareGame();
}

void GamePlaySceneController::RestartGameFromPause() {
    CrashlyticsLog("Restart Game");
    // Sent first, while the attempt is still as the player left it.
    Analytics().SendLevelAbandonedEvents();
    // StopPlay expects no result here: with this state, a late win or loss is turned away by
    // FinishGame.
    CurrentState = GameStates::AfterGame;
    StopPlay();
    // StopPlay leaves flying stars alone, so a restart has to stop them itself or they would carry
    // over into the new attempt.
    StopCollectComboStar();
    // Restarting by choice ends the run of losses, so the next loss counts as having none before
    // it.
    Controllers().UserController->SetLastLevelLostCount(0);
    // Done before the restart, so that the new attempt does not find the old snapshot.
    DeleteCurrentProgressData();
    RestartGame();
}

void GamePlaySceneController::ReturnHome() {
    CurrentState = GameStates::AfterGame;
    DeleteCurrentProgressData();
    // Leaving can raise the helper tier just as a loss does, and daily challenges are again left
    // out. It is worked out before the scene changes, while the board can still be asked for its
    // pairs.
    if (!IsDailyChallenge()) SetHelperTierOnLoss();
    if (Controllers().ConfigController->RemoveAdsPopupABStatus == 1) {
        // Kept in the session data so that it outlasts this scene.
        Controllers().SessionDataController->ShouldInGameRemoveAdsOfferPopupShowAfterSceneChange = true;
    }
    Controllers().SceneLoadingController->OpenScene(GameConstants::MenuScene, true);
}

}  // namespace tandix
