#pragma once

#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "core/log/ZundLogController.h"
#include "gameplay/item/ItemList.h"
#include "level_ui/LevelScene.h"
#include "platform/runtime/Component.h"
#include "platform/runtime/WallClock.h"
#include "player/network/wire/CatalogueEnums.h"
#include "player/snapshot/Progress.h"

namespace tandix {

class CyclicEventControllerBase;
class Level;
class LevelAnalytics;
struct LevelOutcome;
struct PowerUpDTO;

/// What has happened in one attempt at a level. Every preparation starts it afresh.
struct LevelAttempt {
    DateTime challengeDate;       // the zero date unless the level is a daily challenge
    int calculatedStartTime = 0;  // the clock's full value, also when a snapshot is resumed
    float dilation = 1;           // game seconds per tick of the clock
    int earnedStarCount = 0;
    int previousEarnedStarCount = 0;  // the stars of the level just ended
    int bonusStarCount = 0;           // of those, the ones paid for the time left
    int consecutiveLostCount = 0;     // times the clock ran out
    int matchesMade = 0;
    int totalBoosterTime = 0;  // seconds that the boosters are reckoned to have saved
    bool timerUsed = false;
    bool magnetUsed = false;
    int hintsUsed = 0;  // these two carry over, through the key-value store, until a level is won
    int freezesUsed = 0;
    bool isBordersNarrowed = false;
    bool isLastTenItemsScaled = false;

    int itemCollectScore = 0;
    int seasonalEventScore = 0;
    int seasonalEventBaseScore = 0;  // without multipliers
    float seasonalEventMultiplier = 1;
    bool startedWithEventRVBoostActive = false;
    bool startedWithEventIAPBoostActive = false;

    // The win's step towards the next item pack, stored with the win; the popups show it being taken.
    int packProgressBeforeWin = 0;
    bool isPackProgressRaised = false;
    PairMatchPacks earnedPack = PairMatchPacks::None;  // the pack that the win completed

    std::map<PairMatchTags, int> tagCount;          // completed pairs
    std::map<PairMatchItemTypes, int> matchTiming;  // clock seconds gone when the kind was last completed

    float MatchesPerSecond(int seconds) const {
        return seconds == 0 ? 0 : static_cast<float>(matchesMade) / static_cast<float>(seconds);
    }
};

/// Owns a level from the start of the gameplay scene until the player leaves: preparation, clock, combo, stars, pause
/// and the way out. The board reads its state, and the HUD and the level's popups see it as a `LevelScene`. Its methods
/// are spread over GamePlaySceneController*.cpp by concern; GameplayScene.cpp builds and wires the scene around it.
class GamePlaySceneController : public LevelScene {
public:
    // The scene's other parts, all set before the first frame.
    class LevelController* LevelController = nullptr;
    class InputController* InputController = nullptr;
    class CameraFollowController* CameraFollowController = nullptr;
    class TutorialController* TutorialController = nullptr;
    class PairMatchController* PairMatchController = nullptr;
    class PreLevelPowerUpController* PreLevelPowerUpController = nullptr;
    class CrownRushUfoController* CrownRushUfoController = nullptr;
    class EyeBreakController* EyeBreakController = nullptr;
    class GameplayStarBarUI* GameplayStarBarUI = nullptr;
    class PowerUpItemUI* HintPowerUpItemUI = nullptr;
    class PowerUpItemUI* FreezeTimePowerUpItemUI = nullptr;
    class RateUsUI* RateUsUI = nullptr;
    class PackRewardUI* PackRewardUI = nullptr;
    class LevelRenderQuality* LevelRenderQuality = nullptr;
    class LevelFeedback* LevelFeedback = nullptr;

    int WithoutMatchSeconds = 0;
    int SecondsInLevel = 0;  // since the clock last started
    int SecondsSinceLevelStartToShowEyeBreak = 0;
    int EyeBreakMinTimeReaminingInSeconds = 0;

    const LevelAttempt& Attempt() const { return _attempt; }
    bool IsDailyChallenge() const { return _attempt.challengeDate != DateTime{}; }

    bool IsGamePaused() const { return _isGamePaused; }
    /// Also stops or restarts game time.
    void SetGamePaused(bool isPaused) override;
    bool IsCountdownFreezed() const override { return _isCountdownFreezed; }
    void SetCountdownFreezed(bool isFreezed);
    /// The clock and the touches wait.
    bool IsCountdownOnHold() const { return _isCountdownOnHold; }
    /// Also drops the item being dragged.
    void SetCountdownOnHold(bool isOnHold) override;

    // Start and pause

    /// Takes a life, fills the tray, and starts play once ads, the UFO and the pre-level boosters are through.
    void PrepareGame();
    /// `progress` is the snapshot being resumed, or null.
    void StartGame(bool magnetUsed, bool timerUsed, const Progress* progress);
    void PauseGameWithUI(bool showAnimation) override;
    static int GetDifficultyAdjustedTime(int seconds, int userDifficultyTier);

    // The snapshot; a daily challenge has none

    void SaveCurrentProgressData();
    std::optional<Progress> LoadCurrentProgressData();
    void DeleteCurrentProgressData();

    // The clock. The first two never leave less than a second.

    void StartCountdown() { _countdown = Run(Countdown()); }
    void StopCountdown() { _countdown.Stop(); }
    void StartComboCountdown() { _comboCountdown = Run(ComboCountdown()); }
    void StopComboCountdown() { _comboCountdown.Stop(); }
    void IncreaseCountdownSeconds(int seconds, bool updateCountdownText);
    void DecreaseCountdownSeconds(int seconds, bool updateCountdownText);
    void SetCountdownSeconds(int seconds, bool updateCountdownText);
    void IncrementEyeBreakTimes() override;

    // Matches and boosters

    /// Each answers whether the booster had an effect.
    bool UseFreezeTime();
    /// Begins a freeze, or lengthens the one under way.
    void StartFreezeCoroutine();
    void StopFreezeCoroutine() { _freeze.Stop(); }
    bool UseHint();
    /// Does nothing unless the outline hint is switched on.
    void StartPairOutlineHintCountdown() override;
    void StopPairOutlineHintCountdown() { _outlineHintCountdown.Stop(); }
    std::optional<int> RemainingMatchCount() const override;
    Vec3 MergePosition() const override;
    void StartUseCrownRushUfo(CrownRushTiers tier, Action onUseCrownRushUfo, bool fromTimeOut) override;
    void AddEventMatches(int matches);
    void StartCollectComboStar(int comboCount, float starMultiplier, float starSizeMultiplier);
    void StopCollectComboStar() { _starComboCoroutine.Stop(); }
    void ScaleUpRemainingPairMatchItems(bool withAnimation);
    /// The seconds for which a merge at that combo keeps the combo alive.
    static float GetComboDuration(int comboAmount);
    /// The jolt with which play resumes.
    void PlayEffectsAfterDelay(float delay) override;

    // The end

    void FinishGame(bool isWin);
    /// Wins a level in play whose last pairs left without being reported.
    void FinishIfTrayIsEmpty() override;
    void RestartGame();
    void RestartGameFromPause();
    void ReturnHome();

    static void CrashlyticsLog(const std::string& message);
    static void SupportLog(const std::string& message);

private:
    // GamePlaySceneController.cpp
    void OnStart() override;
    void OnUpdate() override;
    void OnApplicationPause(bool isPaused) override;
    void OnApplicationQuit() override;
    template <class Source, class Listener, class Method>
    void Listen(Source& event, Listener* listener, Method method) {
        _subscriptions.emplace_back(&event, event.Add(listener, method));
    }
    void RegisterEvents();
    void UnregisterEvents();
    bool AreTouchesHeldBack() const;
    void OnTouchDown();
    void OnTouchDrag(Vec3 delta, Vec3 totalDelta);
    void OnTouchUp();
    void OnPausePopupClosed();
    void StartWaitForAdClose(Action onClosed);
    Task WaitForAdClose(Action onClosed);
    static bool IsAdShown();
    /// The rotating event that is running, or null.
    static CyclicEventControllerBase* GetActiveEvent();
    Level& CurrentLevel() const;
    LevelAnalytics Analytics();

    // GamePlaySceneControllerStart.cpp
    void InitializeGameVariables();
    void ApplyHelperDilation();
    void BuildLevel(int levelId, const std::optional<Progress>& progress);
    void RestoreScores(const Progress& progress);
    void AbandonPreparation(bool wasLifeTaken);
    void PrepareBoard(int levelId);
    void PrepareTimedLevel(const std::optional<Progress>& progress);
    int CalculateStartTime() const;
    void RestoreClockAndStreak(const std::optional<Progress>& progress);
    void OnAdsClosed(const std::optional<Progress>& progress);
    void UsePreLevelPowerUps();
    void LogLevelStart() const;

    // GamePlaySceneControllerClock.cpp
    void StartTimers();
    Task Countdown();
    void Tick(int startSeconds);
    void NudgeTowardsBoosters();
    bool IsEyeBreakDue(int startSeconds) const;
    Task ComboCountdown();
    void ResetCombo();
    Task Freeze();
    void HideOutlineHint();

    // GamePlaySceneControllerMatches.cpp
    void OnPairItemMergeStarted();
    void OnPairItemMergeCompleted(int remainingCount, int starValue);
    void OnPairItemMatchStarted(int remainingStartCount);
    void OnPairItemMatchCompleted(PairMatchItem* item, int remainingCompleteCount, int remainingStartCount,
                                  int eventScore, const PairMatchItemList& itemsInPlay);
    void OnPowerUpPrepared(PowerUpTypes type);
    void RequestTrackingIfDue();
    void CollectEventItem(PairMatchItemTypes type, const PairMatchItemList& itemsInPlay);
    void AddEventScore(int score, int baseScore);
    void ShowEventScore() const;
    void CreditBoosterTime(int seconds);
    int GetSecondsUsed() const;
    void CountCompletedKind(PairMatchItemTypes type);
    void GrowLastItems(bool withAnimation);
    Task CollectComboStars(int count, float starMultiplier, float starSizeMultiplier);

    // GamePlaySceneControllerFinish.cpp
    void StopPlay();
    void AnnounceWin();
    void OnLevelLost();
    void SetHelperTierOnLoss();
    LevelOutcome GetOutcome() const;
    /// Time-up, then the level-failed popup once the player gives up.
    std::vector<struct PopupChainStep> LossChain(int progressiveLostCount);
    void ShowAppropriateLevelFailPopup(int progressiveLostCount);
    void ContinueLevel(int seconds, const PowerUpDTO& reward);
    void GiveUp();
    void OnFailClose();
    void HandOverStars();
    void DestroyGame();

    // GamePlaySceneControllerWin.cpp
    /// Everything a win pays and changes in the player's record, before any ad can come between.
    void RecordWin();
    void PayBonusStars();
    void OnLevelWon();
    void RecordWinStatistics();
    void RaiseUserLevel();
    void RecordPackProgress();
    void HoldSeasonalPoints();
    void UpdateDifficultyTier(int wonLevel);
    Task CelebrateWin();
    Task CelebrateEventWin();
    Task CollectEndGameStars();
    /// Rate-us, piggy bank, stars, seasonal points, then the level-end popup of the kind that fits.
    std::vector<struct PopupChainStep> WinChain(int userLevel);
    void ShowSeasonalResult();
    void ShowStarPopup();
    void ShowLevelSuccessRewardPopup(int userLevel);
    void OnStarsClaimed(int multiplier);
    void OnNextLevel();

    LevelAttempt _attempt;
    bool _isGamePaused = false;
    bool _isCountdownFreezed = false;
    bool _isCountdownOnHold = false;

    std::vector<std::pair<EventBase*, Subscription>> _subscriptions;  // while play runs
    TaskHandle _waitForAdClose;
    TaskHandle _countdown;
    TaskHandle _comboCountdown;
    TaskHandle _outlineHintCountdown;
    TaskHandle _freeze;
    TaskHandle _starComboCoroutine;  // the later of two flights that overlap
    Action _lossDecided;             // held by the loss chain until the player continues or gives up
    bool _hasGivenUp = false;

    ZundLogController _logController{ZundLogLevels::Log, "GamePlaySceneController"};
};

}  // namespace tandix
