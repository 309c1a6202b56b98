// The scene's life, touches, pause and the snapshot.

#include "gameplay/scene/GamePlaySceneController.h"

#include "ads/AdvertisementController.h"
#include "analytics/AnalyticsController.h"
#include "core/ControllerManager.h"
#include "core/session/SessionDataController.h"
#include "core/support/SupportLogController.h"
#include "core/time/TimeController.h"
#include "economy/boosters/PowerUpController.h"
#include "gameplay/billboards/GadsmeController.h"
#include "gameplay/input/InputController.h"
#include "gameplay/level/LevelController.h"
#include "gameplay/match/PairMatchController.h"
#include "gameplay/scene/LevelAnalytics.h"
#include "gameplay/scene/LevelFeedback.h"
#include "gameplay/tutorial/TutorialController.h"
#include "level_ui/eye_break/EyeBreakController.h"
#include "level_ui/hud/ResumeGameController.h"
#include "level_ui/pause/PausePopupArgs.h"
#include "liveops/cyclic/CyclicEventControllerBase.h"
#include "liveops/cyclic/EventCycleController.h"
#include "platform/render/Camera.h"
#include "platform/runtime/Input.h"
#include "platform/runtime/Log.h"
#include "player/record/UserController.h"
#include "player/snapshot/SaveProgressController.h"
#include "ui/popup/PopupController.h"

namespace tandix {

void GamePlaySceneController::OnStart() {
    SupportLog("Current Game Screen -> Gameplay");
    GameCamera->SetEnabled(true);
    Controllers().GadsmeController->RegisterGameCamera(*GameCamera);
    Controllers().AdvertisementController()->ShowBanner(BannerPlacement::Level);
    PrepareGame();
}

// A back press while a popup is open does not pause, so the pause popup cannot land on top of
// another one.
void GamePlaySceneController::OnUpdate() {
    // Once the level is over, replay or home would cut off the rewards that are still on their way.
    if (!Input::WasPressed(Key::Back) || Popups().IsPopupActive() || CurrentState == GameStates::AfterGame) return;
    CrashlyticsLog("Pause From Update");
    PauseGameWithUI(true);
}

void GamePlaySceneController::OnApplicationPause(bool isPaused) {
    // Saved on the way into the background, since the system may end a suspended app without any
    // further call.
    if (isPaused) SaveCurrentProgressData();
}

void GamePlaySceneController::OnApplicationQuit() {
    auto* event = Controllers().EventCycleController->GetCurrentEventController();
    if (event && CurrentState != GameStates::AfterGame) event->AppQuit(CurrentCountdownSeconds);
}

// Dereferences the level without a check, so it may be called only while one is loaded.
Level& GamePlaySceneController::CurrentLevel() const {
    return *LevelController->CurrentLevel;
}

LevelAnalytics GamePlaySceneController::Analytics() {
    return {*this, _attempt};
}

void GamePlaySceneController::CrashlyticsLog(const std::string& message) {
    Controllers().AnalyticsController->CrashlyticsLog(message);
}

void GamePlaySceneController::SupportLog(const std::string& message) {
    Controllers().SupportLogController->Log(message, "GamePlaySceneController");
}

// Events

void GamePlaySceneController::RegisterEvents() {
    using Self = GamePlaySceneController;
    // Touches go down to the match controller through the three handlers below. Its own events
    // come back either to this scene or straight to the tutorial and the feedback, which the scene
    // does not relay.
    Listen(InputController->OnTouchDown, this, &Self::OnTouchDown);
    Listen(InputController->OnTouchDrag, this, &Self::OnTouchDrag);
    Listen(InputController->OnTouchUp, this, &Self::OnTouchUp);
    Listen(PairMatchController->OnPairItemMoveStarted, TutorialController, &TutorialController::HideTutorial);
    Listen(PairMatchController->OnPairItemPreviewStarted, LevelFeedback, &LevelFeedback::OnPreviewStarted);
    Listen(PairMatchController->OnPairItemMatchDenied, LevelFeedback, &LevelFeedback::OnMatchDenied);
    Listen(PairMatchController->OnPairItemMergeStarted, this, &Self::OnPairItemMergeStarted);
    Listen(PairMatchController->OnPairItemMergeCompleted, this, &Self::OnPairItemMergeCompleted);
    Listen(PairMatchController->OnPairItemMatchStarted, this, &Self::OnPairItemMatchStarted);
    Listen(PairMatchController->OnPairItemMatchCompleted, this, &Self::OnPairItemMatchCompleted);
    Listen(Controllers().PowerUpController->PowerUpPrepared, this, &Self::OnPowerUpPrepared);
}

void GamePlaySceneController::UnregisterEvents() {
    // The list is swapped for an empty one first, so a second call finds nothing left to remove.
    for (const auto& [event, subscription] : std::exchange(_subscriptions, {})) event->Remove(subscription);
}

// Touches

bool GamePlaySceneController::AreTouchesHeldBack() const {
    return Popups().IsPopupActive() || _isCountdownOnHold;
}

void GamePlaySceneController::OnTouchDown() {
    if (AreTouchesHeldBack()) return;
    PairMatchController->StartMovePairMatchItem();
    // Runs for any accepted touch, even one that picked up no item.
    HideOutlineHint();
}

void GamePlaySceneController::OnTouchDrag(Vec3 delta, Vec3 totalDelta) {
    if (!AreTouchesHeldBack()) PairMatchController->OnMovePairMatchItem(delta, totalDelta);
}

// A release passes during a countdown hold, unlike a touch down or a drag. SetCountdownOnHold has
// by then ended the drag, so what remains is to restart the countdown to the outline hint. Under a
// popup the release is dropped, and PauseGameWithUI or the next touch down ends the drag instead.
void GamePlaySceneController::OnTouchUp() {
    if (Popups().IsPopupActive()) return;
    PairMatchController->StopMovePairMatchItem();
    StartPairOutlineHintCountdown();
}

// Pause and hold

void GamePlaySceneController::SetGamePaused(bool isPaused) {
    // The flag and the time scale change together, which lets PauseGameWithUI go by the flag
    // alone.
    _isGamePaused = isPaused;
    Time::SetScale(isPaused ? 0 : 1);
}

void GamePlaySceneController::SetCountdownOnHold(bool isOnHold) {
    _isCountdownOnHold = isOnHold;
    // Drag events are ignored during a hold, so an item still in the hand would hang at its last
    // target. It is let go as if the finger had been lifted, which may seat it or throw it.
    PairMatchController->StopMovePairMatchItem();
}

void GamePlaySceneController::PauseGameWithUI(bool showAnimation) {
    // A second request, such as another back press, must not open a second popup.
    if (_isGamePaused) return;
    SetGamePaused(true);
    // The finger may be lifted while the popup is open, and OnTouchUp ignores that release, so the
    // drag has to end here.
    PairMatchController->StopMovePairMatchItem();
    EyeBreakController->OnGamePause(true);

    PausePopupArgs args{.NumSeasonalMatches = _attempt.seasonalEventScore,
                        .ShowAnimation = showAnimation,
                        .EyeBreakController = EyeBreakController,
                        .ResumeGameController = ResumeGameController,
                        .TimeLeft = CurrentCountdownSeconds,
                        .EventItemsCollected = _attempt.itemCollectScore,
                        .SelectedDate = _attempt.challengeDate,
                        .OnReplay = {this, &GamePlaySceneController::RestartGameFromPause},
                        .OnReturnHome = {this, &GamePlaySceneController::ReturnHome}};
    // Closing the popup is what lets time run again; the pause set above stays in force until then
    // unless another path lifts it.
    args.OnPopupClose = {this, &GamePlaySceneController::OnPausePopupClosed};
    if (Controllers().SessionDataController->IsEventLevel) {
        Popups().ShowEventPausePopup(std::move(args));
    } else {
        Popups().ShowPauseGamePopup(std::move(args));
    }
}

// The drag that was cut off by the pause is not resumed. The player has to touch the item again,
// and the hint countdown starts anew.
void GamePlaySceneController::OnPausePopupClosed() {
    SetGamePaused(false);
    StartPairOutlineHintCountdown();
}

void GamePlaySceneController::PlayEffectsAfterDelay(float delay) {
    // Outside a running level the request is dropped, not kept for later.
    if (CurrentState == GameStates::InGame) LevelFeedback->PlayEffectsAfterDelay(delay);
}

// One wait exists at a time: a new call stops the earlier one before it can call back. When no ad
// is showing, `onClosed` runs at once, before this method returns, so callers must be ready for
// that.
void GamePlaySceneController::StartWaitForAdClose(Action onClosed) {
    _waitForAdClose.Stop();
    if (!IsAdShown()) {
        onClosed();
        return;
    }
    _waitForAdClose = Run(WaitForAdClose(std::move(onClosed)));
}

Task GamePlaySceneController::WaitForAdClose(Action onClosed) {
    // The state is polled through IsAdShown, so the callback comes when the wait next looks, not
    // at the very moment the ad closes.
    co_await Until([] { return !IsAdShown(); });
    onClosed();
}

bool GamePlaySceneController::IsAdShown() {
    return Controllers().AdvertisementController()->IsAdShown;
}

// Null stands both for no current event and for one that is not active, so callers need a single
// check.
CyclicEventControllerBase* GamePlaySceneController::GetActiveEvent() {
    auto* event = Controllers().EventCycleController->GetCurrentEventController();
    return event && event->IsEventActive() ? event : nullptr;
}

// The snapshot

void GamePlaySceneController::SaveCurrentProgressData() {
    // Only a regular level in progress is saved. A daily challenge neither writes nor deletes
    // here, so it leaves the snapshot of the regular level untouched.
    if (CurrentState != GameStates::InGame || IsDailyChallenge()) return;
    const SessionDataController& session = *Controllers().SessionDataController;
    const SaveProgressController& file = *Controllers().SaveProgressController;
    // The counters come from the attempt, apart from the user's level, the remaining time and the
    // three values that belong to the session.
    const Progress counters{.LevelId = Controllers().UserController->GetUserLevel(),
                            .EarnedStarCount = _attempt.earnedStarCount,
                            .RemainingSeconds = CurrentCountdownSeconds,
                            .ConsecutiveLostCountInLevel = _attempt.consecutiveLostCount,
                            .ItemCollectScore = _attempt.itemCollectScore,
                            .SeasonalEventScore = _attempt.seasonalEventScore,
                            .SeasonalEventBaseScore = _attempt.seasonalEventBaseScore,
                            .MatchesMade = _attempt.matchesMade,
                            .TotalBoosterTime = _attempt.totalBoosterTime,
                            .CrownRushTier = session.CurrentCrownRushTier,
                            .LevelType = session.LevelType,
                            .FromSagaMap = session.IsEventLevel};
    // A pair whose merge has begun has already left this list and is not saved with the tray. If
    // no data can be made, nothing is written and an earlier snapshot stays as it was.
    if (const auto progress =
            file.CreateProgressData(counters, PairMatchController->GetInstantiatedPairMatchItemList())) {
        Log::Info("Progress saved");
        file.SaveProgressDataToLocal(*progress);
    }
}

// Returns a snapshot only if it suits the user's present level and the server's time. An empty
// result covers both a missing and a rejected one, so the caller can simply start the level
// afresh.
std::optional<Progress> GamePlaySceneController::LoadCurrentProgressData() {
    auto progress = Controllers().SaveProgressController->LoadProgressDataFromLocal();
    if (!progress) return std::nullopt;
    const int now = Controllers().TimeController->GetServerUTCTimestamp();
    if (!progress->IsUsable(Controllers().UserController->GetUserLevel(), now)) {
        // Removes the rejected snapshot so that it is not loaded and tested again, except in a
        // daily challenge, where the call does nothing.
        DeleteCurrentProgressData();
        return std::nullopt;
    }
    Log::Info("Progress loaded");
    return progress;
}

void GamePlaySceneController::DeleteCurrentProgressData() {
    if (IsDailyChallenge()) return;
    Log::Info("Progress deleted");
    Controllers().SaveProgressController->DeleteProgressDataFromLocal();
}

}  // namespace tandix
