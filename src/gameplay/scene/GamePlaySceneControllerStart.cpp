// From the preparation of a level to the moment the tray takes touches.

#include <cmath>

#include "ads/interstitial/InterstitialController.h"
#include "ads/models/RLDynamicDifficultyModelDTO.h"
#include "analytics/publisher/WexaAnalytics.h"
#include "core/ControllerManager.h"
#include "core/audio/AudioController.h"
#include "core/config/ConfigController.h"
#include "core/events/BusEvents.h"
#include "core/events/EventManager.h"
#include "core/events/EventSystemController.h"
#include "core/scenes/SceneLoadingController.h"
#include "core/session/SessionDataController.h"
#include "core/time/Calendar.h"
#include "economy/lives/LifeController.h"
#include "gameplay/boosters/PreLevelPowerUpController.h"
#include "gameplay/camera/CameraFollowController.h"
#include "gameplay/crown_rush/CrownRushUfoController.h"
#include "gameplay/generation/LevelGeneratorController.h"
#include "gameplay/input/InputController.h"
#include "gameplay/level/DynamicDifficultyController.h"
#include "gameplay/level/LevelController.h"
#include "gameplay/match/PairMatchController.h"
#include "gameplay/scene/GamePlaySceneController.h"
#include "gameplay/scene/LevelAnalytics.h"
#include "gameplay/scene/LevelFeedback.h"
#include "gameplay/scene/LevelRenderQuality.h"
#include "gameplay/tutorial/TutorialController.h"
#include "level_ui/boosters/CrownRushController.h"
#include "level_ui/hud/CountdownBarUI.h"
#include "level_ui/hud/GameplayStarBarUI.h"
#include "level_ui/hud/GameplayUI.h"
#include "level_ui/hud/ResumeGameController.h"
#include "liveops/daily_challenge/DailyChallengeController.h"
#include "liveops/saga_map/SagaMapEventController.h"
#include "liveops/seasonal/SeasonalEventController.h"
#include "platform/runtime/Log.h"
#include "platform/runtime/Saturating.h"
#include "player/record/DifficultyHelperDTO.h"
#include "player/record/RLDynamicDifficultyData.h"
#include "player/record/UserController.h"

namespace tandix {
namespace {

constexpr size_t FewItems = 10;

const DifficultyHelperDTO& Difficulty() {
    return *Controllers().ConfigController->DifficultyHelperConfig;
}

std::string TierName(CrownRushTiers tier) {
    return tier == CrownRushTiers::None ? "None" : fmt::format("Tier{}", static_cast<int>(tier));
}

/// The difficulty model's choice of seconds when it has made one and may intervene, else `seconds`.
int ApplyModelTime(int seconds) {
    if (!Controllers().ConfigController->RLDynamicDifficultyModelConfig->useIntervention) {
        Log::Info("Not using dynamic difficulty intervention");
        return seconds;
    }
    const RLDynamicDifficultyData* answer = DynamicDifficultyController::GetResults();
    const bool hasResult = answer && !answer->result.empty();
    const int balance = hasResult ? answer->result.front().next_level_start_timer_balance : 0;
    if (balance <= 0) {
        Log::Info("Dynamic Difficulty results were {}", hasResult ? std::to_string(balance) : "");
        return seconds;
    }
    Log::Warning("Using the dynamic difficulty time of {}, instead of {}", balance, seconds);
    return balance;
}

}  // namespace

void GamePlaySceneController::PrepareGame() {
    InitializeGameVariables();
    CurrentState = GameStates::BeforeGame;

    LifeController& lives = *Controllers().LifeController;
    const int livesBefore = lives.GetCurrentLife();
    lives.LooseLife(1);

    const int levelId = Controllers().UserController->GetUserLevel();
    std::optional<Progress> progress;
    if (!IsDailyChallenge()) {
        ApplyHelperDilation();
        progress = LoadCurrentProgressData();
        if (progress && progress->ProgressItems.empty()) progress.reset();
    }
    BuildLevel(levelId, progress);
    if (!LevelController->CurrentLevel) {
        AbandonPreparation(lives.GetCurrentLife() < livesBefore);
        return;
    }
    if (progress) RestoreScores(*progress);
    PrepareBoard(levelId);

    const bool isTutorial = CurrentLevel().IsTutorialLevel;
    WexaAnalytics::SetTutorial(isTutorial, fmt::format("Level_{}", levelId));
    if (isTutorial) {
        // A replay keeps the scene, so the counter would still show the stars of the abandoned attempt.
        GameplayStarBarUI->PrepareGameplayStarBarUI();
        GameplayUI->CountdownBarUI->SetCountdownStatus(false);
        StartGame(false, false, nullptr);
    } else {
        PrepareTimedLevel(progress);
    }
}

void GamePlaySceneController::InitializeGameVariables() {
    SetGamePaused(false);
    SetCountdownFreezed(false);

    SessionDataController& session = *Controllers().SessionDataController;
    const SeasonalEventController& seasonal = *Controllers().SeasonalEventController;
    ++session.GamePlayAmount;
    _attempt = {.challengeDate = session.SelectedDailyChallenge,
                .startedWithEventRVBoostActive = seasonal.IsRVBoosterActive(),
                .startedWithEventIAPBoostActive = seasonal.IsIAPMultiplierPurchased()};
    WithoutMatchSeconds = 0;
    ResetCombo();

    StopAllTasks();
    GameplayUI->HideFreezeScrim();
    ResumeGameController->HideTimeLowPulse();
    LevelFeedback->Prepare();
    LevelRenderQuality->Prepare();
}

void GamePlaySceneController::ApplyHelperDilation() {
    const int tier = Controllers().UserController->GetHelperTier();
    if (!Difficulty().helperEnabled || tier < 1 || tier > std::ssize(Difficulty().helperDilation)) return;
    _attempt.dilation += static_cast<float>(Difficulty().helperDilation[tier - 1]) / 100;
}

void GamePlaySceneController::BuildLevel(int levelId, const std::optional<Progress>& progress) {
    if (progress) {
        LevelController->PrepareLevelFromProgress(levelId, *progress);
    } else if (Controllers().SessionDataController->LevelType == LevelType::Scavenger) {
        LevelController->PrepareScavengerLevel();
    } else if (IsDailyChallenge()) {
        Controllers().DailyChallengeController->StartChallenge(_attempt.challengeDate);
        LevelController->PrepareLevel(_attempt.challengeDate);
    } else {
        LevelController->PrepareLevel(levelId);
    }
}

void GamePlaySceneController::AbandonPreparation(bool wasLifeTaken) {
    CurrentState = GameStates::AfterGame;
    GameplayUI->HideInGameUI();
    if (wasLifeTaken) Controllers().LifeController->EarnLife(1);
    Controllers().SceneLoadingController->OpenScene(GameConstants::MenuScene, true);
}

void GamePlaySceneController::RestoreScores(const Progress& progress) {
    CyclicEventControllerBase* event = GetActiveEvent();
    _attempt.itemCollectScore = event ? progress.ItemCollectScore : 0;
    Controllers().EventSystemController->SendEvent(EventItemCollectedInLevelEvent(
        _attempt.itemCollectScore, event ? event->GetItemToCollect() : PairMatchItemTypes{}));

    _attempt.seasonalEventScore = progress.SeasonalEventScore;
    _attempt.seasonalEventBaseScore = progress.SeasonalEventBaseScore;
    _attempt.matchesMade = progress.MatchesMade;
    _attempt.totalBoosterTime = progress.TotalBoosterTime;
    Controllers().InterstitialController->ShowInterstitial(InterstitialType::ResumeLevel, "ResumeLevel");
}

void GamePlaySceneController::PrepareBoard(int levelId) {
    if (IsDailyChallenge()) {
        GameplayUI->ShowBeforeGameUI(_attempt.challengeDate);
    } else {
        GameplayUI->ShowBeforeGameUI(levelId, CurrentLevel());
    }
    PairMatchController->PreparePairMatch(LevelController->Generator->GetInstantiatedPairMatchItemList());
    CameraFollowController->PrepareCamera();
    InputController->SetInputDetectionStatus(true);
}

void GamePlaySceneController::PrepareTimedLevel(const std::optional<Progress>& progress) {
    if (PairMatchController->GetInstantiatedPairMatchItemList().size() <= FewItems) GrowLastItems(false);
    GameplayStarBarUI->PrepareGameplayStarBarUI();
    GameplayUI->CountdownBarUI->SetCountdownStatus(true);

    UserController& user = *Controllers().UserController;
    CurrentCountdownSeconds = _attempt.calculatedStartTime = CalculateStartTime();
    SupportLog(fmt::format("Difficulty Tier: {}", user.GetUserDifficultyTier()));
    SupportLog(fmt::format("Tier Max Value: {}", Difficulty().maxDifficultyTier));
    SupportLog(fmt::format("Level Time: {}", _attempt.calculatedStartTime));
    if (!IsDailyChallenge()) RestoreClockAndStreak(progress);

    if (user.GetLastSelectedPreLevelPowerUps().empty()) {
        Controllers().InterstitialController->ShowInterstitial(InterstitialType::LevelStart, "LevelStart");
    }
    GameplayUI->CountdownBarUI->PrepareCountdown();
    if (auto* event = GetActiveEvent()) event->LevelStarted();
    StartWaitForAdClose({this, [this, progress] { OnAdsClosed(progress); }});
}

int GamePlaySceneController::CalculateStartTime() const {
    UserController& user = *Controllers().UserController;
    const int tier = IsDailyChallenge() ? Controllers().DailyChallengeController->GetDifficulty(_attempt.challengeDate)
                                        : user.GetAdditionalDifficulty(user.GetUserDifficultyTier());
    const int seconds = ApplyModelTime(GetDifficultyAdjustedTime(CurrentLevel().LevelTime, tier));
    if (!Controllers().SessionDataController->IsEventLevel) return seconds;
    // A stage of the saga map runs for the map's own time, whatever the level or the model would give.
    SagaMapEventController& saga = *Controllers().SagaMapEventController;
    return GetDifficultyAdjustedTime(saga.GetLevelDuration(), SaturatingAdd(tier, saga.GetDifficultyAdjustment()));
}

int GamePlaySceneController::GetDifficultyAdjustedTime(int seconds, int userDifficultyTier) {
    const float perTier = static_cast<float>(Difficulty().exponent) / 1000;
    return RoundToInt(std::pow(perTier, static_cast<float>(userDifficultyTier)) * static_cast<float>(seconds));
}

void GamePlaySceneController::RestoreClockAndStreak(const std::optional<Progress>& progress) {
    SessionDataController& session = *Controllers().SessionDataController;
    if (progress) {
        CurrentCountdownSeconds = progress->RemainingSeconds;
        _attempt.earnedStarCount = progress->EarnedStarCount;
        _attempt.consecutiveLostCount = progress->ConsecutiveLostCountInLevel;
        GameplayStarBarUI->SetCollectedStarCount(_attempt.earnedStarCount);
    }
    session.CurrentCrownRushTier =
        progress ? progress->CrownRushTier : Controllers().UserController->GetCrownRushTier();
    if (!session.IsEventLevel) Controllers().CrownRushController->ResetLaserRushTier();
}

void GamePlaySceneController::OnAdsClosed(const std::optional<Progress>& progress) {
    const SessionDataController& session = *Controllers().SessionDataController;
    if (progress || session.IsEventLevel) {
        StartGame(false, false, progress ? &*progress : nullptr);
    } else if (IsDailyChallenge()) {
        UsePreLevelPowerUps();
    } else {
        SupportLog("Current Crown Rush Tier: " + TierName(session.CurrentCrownRushTier));
        CrownRushUfoController->PrepareCrownRushUfo();
        CrownRushUfoController->StartUseCrownRushUfo(session.CurrentCrownRushTier,
                                                     {this, &GamePlaySceneController::UsePreLevelPowerUps});
    }
}

void GamePlaySceneController::UsePreLevelPowerUps() {
    PreLevelPowerUpController->PreparePreLevelPowerUps();
    PreLevelPowerUpController->StartUsePreLevelPowerUps({this, &GamePlaySceneController::StartGame});
}

void GamePlaySceneController::StartGame(bool magnetUsed, bool timerUsed, const Progress* progress) {
    if (CurrentState == GameStates::AfterGame) return;  // the player left while the boosters were at work
    LevelFeedback->StartGameFlashing(magnetUsed || timerUsed);
    _attempt.timerUsed = timerUsed;
    _attempt.magnetUsed = magnetUsed;
    if (timerUsed) CreditBoosterTime(Difficulty().timerCalcTime);
    if (magnetUsed) CreditBoosterTime(Difficulty().magnetCalcTime);
    LogLevelStart();
    RegisterEvents();

    SeasonalEventController& seasonal = *Controllers().SeasonalEventController;
    _attempt.seasonalEventMultiplier = seasonal.GetTotalMatchMultiplier();
    GameplayUI->HideBeforeGameUI();
    GameplayUI->ShowInGameUI(progress);
    ShowEventScore();
    if (CurrentLevel().IsTutorialLevel) {
        TutorialController->ShowTutorial(CurrentLevel());
    } else {
        StartTimers();
    }

    UserController& user = *Controllers().UserController;
    if (user.GetSessionsAtFirstLevelAttempt() == 0) user.SetSessionsAtFirstLevelAttempt();
    seasonal.SaveStartOfLevelBonusMultiplier();
    user.IncrementLevelAttempts();

    LevelController->StartLevel();
    PairMatchController->StartPairMatch();
    PairMatchController->ResetPairMatching();
    CurrentState = GameStates::InGame;
    Analytics().SendLevelStartEvent();
    EventManager::DoFireLevelStartEvent();
    FinishIfTrayIsEmpty();
}

void GamePlaySceneController::LogLevelStart() const {
    if (IsDailyChallenge()) {
        SupportLog("DailyChallenge Started: " + DailyChallengeController::GetChallengeID(_attempt.challengeDate));
        CrashlyticsLog("Daily Challenge Started " + FormatDate(_attempt.challengeDate, "%m/%d/%Y"));
    } else {
        const int level = Controllers().UserController->GetUserLevel();
        SupportLog(fmt::format("Level Started: {}", level));
        CrashlyticsLog(fmt::format("Level Started {}", level));
    }
}

}  // namespace tandix
