// What a win changes in the player's record, and the chain of popups that celebrates it.

#include <algorithm>

#include "ads/models/LevelConfig.h"
#include "analytics/AnalyticsController.h"
#include "analytics/web_to_app/ZedoruzAvuviro.h"
#include "core/ControllerManager.h"
#include "core/Shorthands.h"
#include "core/audio/AudioController.h"
#include "core/config/ConfigController.h"
#include "core/session/SessionDataController.h"
#include "economy/catalogue/PairController.h"
#include "economy/lives/LifeController.h"
#include "economy/piggy_bank/PiggyBankCollectPopup.h"
#include "economy/piggy_bank/PiggyBankController.h"
#include "gameplay/level/DifficultyRules.h"
#include "gameplay/level/LevelController.h"
#include "gameplay/scene/GamePlaySceneController.h"
#include "gameplay/scene/LevelAnalytics.h"
#include "gameplay/scene/LevelFeedback.h"
#include "gameplay/scene/PackRewardUI.h"
#include "guild/GuildController.h"
#include "level_ui/boosters/CrownRushController.h"
#include "level_ui/hud/CountdownBarUI.h"
#include "level_ui/hud/GameplayStarBarUI.h"
#include "level_ui/hud/GameplayUI.h"
#include "level_ui/level_end/LevelEndPopup.h"
#include "level_ui/level_end/LevelEndRewardPopup.h"
#include "level_ui/level_end/PackProgress.h"
#include "level_ui/level_end/StarPopup.h"
#include "liveops/daily_challenge/DailyChallengeController.h"
#include "liveops/daily_challenge/DailyChallengeDTO.h"
#include "liveops/quests/QuestController.h"
#include "liveops/seasonal/SeasonalEventController.h"
#include "liveops/seasonal/SeasonalEventPopupArgs.h"
#include "platform/runtime/Random.h"
#include "platform/runtime/Saturating.h"
#include "player/record/ChurnDataModelDTO.h"
#include "player/record/DifficultyHelperDTO.h"
#include "player/record/PlayerStatsDTO.h"
#include "player/record/UserController.h"
#include "ui/popup/PopupChain.h"
#include "ui/popup/PopupController.h"
#include "ui/rate_us/RateUsUI.h"
#include "ui/rate_us/RateUsUnlockRepeatDTO.h"

namespace tandix {
namespace {

constexpr int HighestRaisedLevel = 9'999'999;
constexpr int FirstLevelWithBonusStars = 2;  // these two are the level just reached
constexpr int FirstLevelWithStarPopup = 3;
constexpr int LevelToCheckChurnThreshold = 3;

constexpr float StarCollectionDelay = 0.5f;
constexpr float RateUsDelay = 1;
constexpr float EventPopupDelay = 1.5f;

constexpr std::string_view LevelEndKind = "level-end popup";

constexpr int SecondsPerBonusStar = 30;
constexpr int SecondsDrainedPerStep = 6;

bool IsRateUsDue(int userLevel) {
    const RateUsUnlockRepeatDTO& rule = *Controllers().ConfigController->RateUsUnlockRepeatConfig;
    const int64_t sinceUnlock = int64_t{userLevel} - rule.unlock;
    return !Player().GetIsGameRated() && (rule.repeat == 0 ? sinceUnlock == 0 : sinceUnlock % rule.repeat == 0);
}

/// "Better than N % of the players": flattery that follows the time left and never repeats its last figure.
int DrawScoreComparisonPercentage(const LevelOutcome& outcome) {
    struct Band {
        float timeShare;  // more than this was left
        int lowest, highest;
    };
    constexpr Band Bands[] = {{0.5f, 98, 99}, {0.25f, 94, 97}, {0.125f, 91, 93}, {0.0625f, 88, 90}, {0, 80, 87}};
    const Band* band = std::find_if(std::begin(Bands), std::end(Bands) - 1, [&](const Band& candidate) {
        return static_cast<float>(outcome.secondsLeft) > static_cast<float>(outcome.startSeconds) * candidate.timeShare;
    });

    std::vector<int> candidates;
    for (int percentage = band->lowest; percentage <= band->highest; ++percentage) {
        if (percentage != Player().GetLastScoreComparisonPercentage()) candidates.push_back(percentage);
    }
    const int drawn = candidates[Random::Range(0, static_cast<int>(candidates.size()))];
    Player().SetLastScoreComparisonPercentage(drawn);
    return drawn;
}

/// Whether the next item pack comes with this win. A catalogue that has lost packs first takes the player back to
/// its last one.
bool IsNextPackOneWinAway() {
    const PairController& packs = *Controllers().PairController;
    const PairMatchPacks newest = packs.GetLastPairMatchPack();
    const PairMatchPacks earned = Player().GetLastEarnedPairMatchPack();
    if (newest < earned) {
        Player().SetLastEarnedPairMatchPack(newest);
        Player().ResetPairMatchPackLevelProgress();
        return false;
    }
    const int64_t winsToNextPack = int64_t{packs.GetPairMatchPackLevelOffset(packs.GetNextPairMatchPack(earned))} -
                                   Player().GetPairMatchPackLevelProgress();
    return earned < newest && winsToNextPack <= 1;
}

bool HasPackToEarn() {
    return Player().GetLastEarnedPairMatchPack() < Controllers().PairController->GetLastPairMatchPack();
}

}  // namespace

// The win is the player's the moment the last pair leaves: a game closed during the ad that may follow, or while the
// stars fly, has still raised the level, given the life back and counted the stars. Only the show waits.
void GamePlaySceneController::RecordWin() {
    RecordWinStatistics();
    if (Player().GetEnergyABStatus() != 1) Controllers().LifeController->EarnLife(1);

    if (Controllers().SessionDataController->IsEventLevel) {
        HoldSeasonalPoints();
        return;
    }
    if (IsDailyChallenge()) {
        Controllers().DailyChallengeController->MarkChallengeComplete(_attempt.challengeDate);
        // Paid with the mark that closes the challenge to another try; its popup only shows the gold.
        const int gold = Controllers().ConfigController->DailyChallengeConfig->challengeCoinRewards;
        if (gold > 0) Player().AddGold(gold, "DailyChallengeComplete");
        Analytics().SendLevelEndEvents();
    } else {
        Controllers().CrownRushController->RaiseCrownRushTierFromSessionData();
        Analytics().SendLevelEndEvents();
        RaiseUserLevel();
        RecordPackProgress();
    }
    HoldSeasonalPoints();
    PayBonusStars();
    HandOverStars();
}

void GamePlaySceneController::PayBonusStars() {
    if (Player().GetUserLevel() < FirstLevelWithBonusStars) return;
    _attempt.bonusStarCount = std::max(1, CurrentCountdownSeconds / SecondsPerBonusStar);
    _attempt.earnedStarCount = SaturatingAdd(_attempt.earnedStarCount, _attempt.bonusStarCount);
}

void GamePlaySceneController::OnLevelWon() {
    if (Controllers().SessionDataController->IsEventLevel) {
        LevelFeedback->PlayWinDiamondRewardConfettiParticles();
        Run(CelebrateEventWin());
    } else {
        Run(CelebrateWin());
    }
}

// Their popup books the seasonal points after the others; until then they wait where a killed game finds them, saved
// with the raised level.
void GamePlaySceneController::HoldSeasonalPoints() {
    if (_attempt.seasonalEventScore > 0)
        Controllers().SeasonalEventController->HoldLevelPoints(_attempt.seasonalEventScore);
}

void GamePlaySceneController::RecordWinStatistics() {
    AnalyticsController& analytics = *Controllers().AnalyticsController;
    UserController& user = Player();
    const int secondsUsed = GetSecondsUsed();
    const int attempts = user.GetLevelAttempts(true);
    user.GetPlayerStats().OnLevelCompleted(_attempt.matchesMade, secondsUsed, user.GetUserLevel(),
                                           _attempt.earnedStarCount, attempts, analytics.GetDaysSinceInstall(),
                                           user.GetTotalPlayTime(), user.GetSessionsAtFirstLevelAttempt());
    user.ResetFirstAttemptSessions();
    analytics.SendAdjustCompleteLevelWithinThresholdEvent(user.GetUserLevel(), _attempt.MatchesPerSecond(secondsUsed));
}

void GamePlaySceneController::RaiseUserLevel() {
    UserController& user = Player();
    const int wonLevel = user.GetUserLevel();
    if (wonLevel > HighestRaisedLevel) return;
    user.SetUserLevel(wonLevel + 1);
    if (auto* tracker = ZedoruzAvuviro::Instance()) tracker->LevelCompleted(wonLevel + 1);
    UpdateDifficultyTier(wonLevel);
    user.SetLastLevelLostCount(0);
    user.SetHelperTier(0);
}

// A pack that the win completes is the player's at once, and so is the step towards the next one: a game closed on
// the star popup has them. The popups are handed the progress from before, so that they show the bar rising.
void GamePlaySceneController::RecordPackProgress() {
    if (IsNextPackOneWinAway()) {
        const PackProgress earned = PackProgress::EarnNextPack();
        _attempt.earnedPack = earned.pack;
        _attempt.packProgressBeforeWin = earned.oldWins;
    } else if (HasPackToEarn()) {
        const PackProgress step = PackProgress::OfNextWin();
        _attempt.packProgressBeforeWin = step.oldWins;
        _attempt.isPackProgressRaised = true;
        Player().SetPairMatchPackLevelProgress(step.newWins);
    }
}

void GamePlaySceneController::UpdateDifficultyTier(int wonLevel) {
    const bool isTracked =
        LevelController->IsLevelInCycleConfig(wonLevel, LevelController->GetScriptedLevelDataConfig()) ||
        LevelController->GetLevelConfigForLevel(wonLevel).trackDifficulty;
    if (!isTracked) return;
    UserController& user = Player();
    const DifficultyHelperDTO& config = *Controllers().ConfigController->DifficultyHelperConfig;
    const auto tier = DifficultyRules::TierAfterWin(config, GetOutcome(), wonLevel, user.GetUserDifficultyTier(),
                                                    user.GetHelperTier());
    if (tier) user.SetUserDifficultyTier(*tier);
}

// The celebration

Task GamePlaySceneController::CelebrateWin() {
    co_await Seconds(StarCollectionDelay);
    if (_attempt.bonusStarCount > 0) co_await CollectEndGameStars();
    LevelFeedback->PlayWinDiamondRewardConfettiParticles();

    co_await Seconds(RateUsDelay);
    co_await RunPopupChain(WinChain(Player().GetUserLevel()));
}

Task GamePlaySceneController::CelebrateEventWin() {
    co_await Seconds(EventPopupDelay);
    co_await RunPopupChain(WinChain(Player().GetUserLevel()));
}

// The time left drains into the bonus stars, which have been paid already.
Task GamePlaySceneController::CollectEndGameStars() {
    int starsToFly = _attempt.bonusStarCount;
    Controllers().AudioController->ResetStarCollectPitch();

    int drainedSinceStar = SecondsPerBonusStar - SecondsDrainedPerStep;  // so that the first star flies at once
    for (int shown = CurrentCountdownSeconds; shown > 0;) {
        shown = std::max(0, shown - SecondsDrainedPerStep);
        GameplayUI->CountdownBarUI->UpdateCountdownSecondsText(shown);
        drainedSinceStar += SecondsDrainedPerStep;
        if (drainedSinceStar >= SecondsPerBonusStar && starsToFly > 0) {
            drainedSinceStar -= SecondsPerBonusStar;
            --starsToFly;
            GameplayStarBarUI->CollectStar(CollectStarPlaces::EndGame);
        }
        co_await FixedStep();
    }
    GameplayUI->CountdownBarUI->UpdateCountdownSecondsText(0);
}

// The order on screen is the order of the rows. An event level shows its own result instead of the level-end popups.
PopupChain GamePlaySceneController::WinChain(int userLevel) {
    const bool isEventLevel = Controllers().SessionDataController->IsEventLevel;
    const bool isChallenge = IsDailyChallenge();
    const bool isLevel = !isEventLevel && !isChallenge;
    const bool hasStarPopup = !isEventLevel && userLevel >= FirstLevelWithStarPopup;
    const Action onNext{this, &GamePlaySceneController::OnNextLevel};
    return {
        {.Popup = "RateUsUI",
         .IsDue = [=](auto&) { return isLevel && IsRateUsDue(userLevel); },
         .Open = [this](PopupChainVisit& visit) { RateUsUI->ShowRateUsUI({}, {}, visit.Hold()); }},
        {.Popup = "PiggyBankCollectPopup",
         .IsDue = [=](auto&) { return hasStarPopup && Controllers().PiggyBankController->IsPiggyBankAvailable(); },
         .Open = [](auto&) { Popups().ShowPiggyBankCollectPopup({}); }},
        {.Popup = "StarPopup",
         .IsDue = [=](auto&) { return hasStarPopup; },
         .Open = [this](auto&) { ShowStarPopup(); }},
        {.Popup = "SeasonalEventLevelEndPopup",
         .IsDue = [this](auto&) { return _attempt.seasonalEventScore > 0; },
         .Open = [this](auto&) { ShowSeasonalResult(); }},
        {.Popup = "EventLevelEndPopup",
         .IsDue = [=](auto&) { return isEventLevel; },
         .Open = [](auto&) { Popups().ShowEventLevelEndPopup(true); }},

        // The level-end popup, of one kind.
        {.Popup = "LevelEndRewardPopup",
         .IsDue = [=](auto&) { return isChallenge; },
         .Open = [=, this](auto&) { ShowLevelSuccessRewardPopup(userLevel); },
         .Group = LevelEndKind},
        {.Popup = "PackRewardUI",
         .IsDue = [=, this](auto&) { return isLevel && _attempt.earnedPack != PairMatchPacks::None; },
         .Open =
             [this](PopupChainVisit& visit) {
                 PackRewardUI->ShowPackRewardUI(
                     PackProgress::OfWin(_attempt.earnedPack, _attempt.packProgressBeforeWin), visit.Hold());
             },
         .Group = LevelEndKind},
        {.Popup = "LevelEndRewardPopup",
         .IsDue = [=](auto&) { return isLevel; },
         .Open = [=, this](auto&) { ShowLevelSuccessRewardPopup(userLevel); },
         .Group = LevelEndKind},
        {.Popup = "LevelEndPopup",
         .IsDue = [](const PopupChainVisit& visit) { return visit.HasOpened("PackRewardUI"); },
         .Open =
             [=, this](auto&) {
                 Popups().ShowLevelSuccessPopup({.ChallengeDate = _attempt.challengeDate,
                                                 .Level = userLevel,
                                                 .LevelEndPopupType = LevelEndPopupType::LevelSuccess,
                                                 .OnNext = onNext});
             }},
    };
}

void GamePlaySceneController::ShowStarPopup() {
    const bool isCompared = Controllers().ConfigController->ScoreComparisonABStatus == 1 && !IsDailyChallenge();
    Popups().ShowStarPopup({.IsDailyChallenge = IsDailyChallenge(),
                            .StarCount = _attempt.previousEarnedStarCount,
                            .ScoreComparisonPercentage = isCompared ? DrawScoreComparisonPercentage(GetOutcome()) : 0,
                            .OnClaim = {this, &GamePlaySceneController::OnStarsClaimed}});
}

void GamePlaySceneController::ShowSeasonalResult() {
    Popups().ShowSeasonalEventLevelEndPopup({.StartedWithRVBoostActive = _attempt.startedWithEventRVBoostActive,
                                             .StartedWithIAPBoostActive = _attempt.startedWithEventIAPBoostActive,
                                             .SeasonalEventScore = _attempt.seasonalEventScore,
                                             .SeasonalEventBaseScore = _attempt.seasonalEventBaseScore});
}

void GamePlaySceneController::ShowLevelSuccessRewardPopup(int userLevel) {
    Popups().ShowLevelSuccessRewardPopup({.ChallengeDate = _attempt.challengeDate,
                                          .Level = userLevel,
                                          .ShouldIncreaseRewardProgress = _attempt.isPackProgressRaised,
                                          .PackProgressBeforeWin = _attempt.packProgressBeforeWin,
                                          .OnNext = {this, &GamePlaySceneController::OnNextLevel}});
}

void GamePlaySceneController::OnNextLevel() {
    LevelFeedback->StopWinConfettiParticles();
    RestartGame();
}

void GamePlaySceneController::OnStarsClaimed(int multiplier) {
    if (multiplier < 1) return;
    const int total = Saturate(int64_t{multiplier} * _attempt.previousEarnedStarCount);
    if (multiplier > 1) {
        const int extra = total - _attempt.previousEarnedStarCount;
        GameplayStarBarUI->SetStarCountText(total);
        Controllers().QuestController->IncreaseQuestStarCollectAmount(extra);
        Controllers().GuildController->UpdateEventsProgress(extra);
        Controllers().QuestController->SetSessionStarCollectVariables(total);
    }
    UserController& user = Player();
    user.AddStarsAwarded(total);

    const bool usesChurnModel = Controllers().ConfigController->ChurnDataModelConfig->useChurnModel;
    if (usesChurnModel && user.GetUserLevel() == LevelToCheckChurnThreshold + 1) {
        if (multiplier > 1) user.GetPlayerStats().OnStarRvViewed(user.GetUserLevel());
        user.MakeLevelDesignChurnModelRequest();
    }
    Analytics().AskDifficultyModelAfterWin(total);
}

}  // namespace tandix
