// Everything that counts down during play: the clock, the combo, the freeze and the wait for the outline hint.

#include <algorithm>
#include <cmath>
#include <ranges>

#include "ads/AdvertisementController.h"
#include "ads/interstitial/InterstitialController.h"
#include "core/ControllerManager.h"
#include "core/audio/AudioController.h"
#include "core/config/ConfigController.h"
#include "gameplay/item/PairMatchItem.h"
#include "gameplay/match/PairMatchController.h"
#include "gameplay/scene/GamePlaySceneController.h"
#include "gameplay/scene/LevelAnalytics.h"
#include "level_ui/boosters/PowerUpItemUI.h"
#include "level_ui/eye_break/EyeBreakController.h"
#include "level_ui/hud/CountdownBarUI.h"
#include "level_ui/hud/GameplayUI.h"
#include "level_ui/hud/ResumeGameController.h"
#include "liveops/seasonal/SeasonalEventController.h"
#include "platform/runtime/Saturating.h"
#include "platform/storage/Prefs.h"
#include "player/record/UserController.h"

namespace tandix {
namespace {

// Seconds.
constexpr float FirstWait = 0.5f;
// With 31 seconds left the hint is still the booster being nudged; at 30 the freeze takes over.
constexpr int HurryUpTime = 30;
constexpr int LowTime = 10;
constexpr int HintNudgePeriod = 15;
constexpr int FreezeNudgePeriod = 10;
constexpr int FreezeDuration = 10;
constexpr float OutlineHintIdleTime = 30;
constexpr float FirstComboDuration = 10;
// Longer gaps between two frames, such as the time an ad was up, are not charged to the combo.
constexpr float LongestCountedGap = 1;

constexpr float ComboDurationFactor = 0.92f;
constexpr size_t MostItemsLogged = 10;

bool IsOutlineHintOn() {
    return Controllers().ConfigController->PairOutlineHintABStatus == 1;
}

/// Tells support where the last items lay, for players who write that one could not be reached.
void LogRemainingItems(const PairMatchItemList& items) {
    // The limit keeps the log to losses that were close; an empty list has nothing to report.
    if (items.empty() || items.size() > MostItemsLogged) return;
    GamePlaySceneController::SupportLog(fmt::format("Lose Game Remaining Items Count -> {}", items.size()));
    for (const PairMatchItem* item : items | std::views::reverse) {
        if (!item) continue;
        const Vec3 at = item->Position();
        GamePlaySceneController::SupportLog(fmt::format("Item Name -> {} - Item Pos -> ({:.2f}, {:.2f}, {:.2f})",
                                                        ToString(item->PairMatchItemType), at.x, at.y, at.z));
    }
}

}  // namespace

// CurrentCountdownSeconds must be set before this, since the clock and combo loops both end as
// soon as they find it at zero.
void GamePlaySceneController::StartTimers() {
    StartCountdown();
    StartComboCountdown();
    StartPairOutlineHintCountdown();
    GameplayUI->CountdownBarUI->StartCountdown();
}

// The clock

Task GamePlaySceneController::Countdown() {
    co_await Seconds(FirstWait);
    // Passing true takes the eye-break limits afresh each time the clock starts, so also when a
    // lost level is continued.
    SecondsSinceLevelStartToShowEyeBreak = EyeBreakController->GetTimeUntilNextEyeBreak(true);
    EyeBreakMinTimeReaminingInSeconds = EyeBreakController->GetMinTimeRemainingToRunEyeBreak(true);
    SecondsInLevel = 0;
    // Taken after the first wait, so seconds added during it belong to the start. Time added later
    // makes less of the level seem gone: from 180, a clock at 150 counts as 30 gone, but only 10
    // after a gain of 20.
    const int startSeconds = CurrentCountdownSeconds;

    while (CurrentCountdownSeconds > 0) {
        // Checked ahead of each tick, so a freeze begun in the middle of a second already holds
        // back the next one.
        co_await Until([this] { return !IsAdShown() && !_isCountdownFreezed && !_isCountdownOnHold; });
        Tick(startSeconds);
        // With a dilation of 1.2, 60 ticks take 72 game seconds. SecondsInLevel counts ticks, not
        // game seconds.
        co_await Seconds(_attempt.dilation);
    }
    // A freeze used during the last wait puts off the loss until it has run out.
    co_await Until([this] { return !_isCountdownFreezed; });
    LogRemainingItems(PairMatchController->GetInstantiatedPairMatchItemList());
    Analytics().SendLevelOutOfTimeEvents(1);
    // Must stay the last step, because FinishGame stops this very task through StopPlay.
    FinishGame(false);
}

void GamePlaySceneController::Tick(int startSeconds) {
    --CurrentCountdownSeconds;
    ++WithoutMatchSeconds;
    ++SecondsInLevel;
    // Zero also divides by the freeze period, so without this test the freeze would be nudged at
    // the moment of losing.
    if (CurrentCountdownSeconds > 0) NudgeTowardsBoosters();
    if (IsEyeBreakDue(startSeconds)) {
        EyeBreakController->StartEyeBreakCountdown(Controllers().UserController->HasUserSeenAdBreakTutorialToday());
    }
    if (CurrentCountdownSeconds <= LowTime) ResumeGameController->ShowTimeLowPulse();
    Controllers().SeasonalEventController->CheckBonusMultiplierExpired();
}

void GamePlaySceneController::NudgeTowardsBoosters() {
    if (CurrentCountdownSeconds > HurryUpTime) {
        // Tick has already raised the count, so one that was reset to 0 arrives here as 1 and the
        // first nudge comes at 15, then at 30.
        if (WithoutMatchSeconds % HintNudgePeriod != 0) return;
        FreezeTimePowerUpItemUI->StopShowOffSequence();
        HintPowerUpItemUI->StartShowOffSequence();
    } else if (CurrentCountdownSeconds % FreezeNudgePeriod == 0) {
        // Only one booster shows off at a time. This branch runs with 30, 20 and 10 seconds left,
        // whether or not matches are being made.
        HintPowerUpItemUI->StopShowOffSequence();
        FreezeTimePowerUpItemUI->StartShowOffSequence();
    }
}

// Every condition must hold at the same tick. With 180 seconds at the start, a wait of 60 and a
// minimum of 20, the clock allows a break from 120 down to 21; the pairs left, the ad and the
// combo can still prevent it.
bool GamePlaySceneController::IsEyeBreakDue(int startSeconds) const {
    AdvertisementController& ads = *Controllers().AdvertisementController();
    return EyeBreakMinTimeReaminingInSeconds < CurrentCountdownSeconds &&
           startSeconds - CurrentCountdownSeconds >= SecondsSinceLevelStartToShowEyeBreak &&
           PairMatchController->GetRemainingMatchCount() > EyeBreakController->GetMinPairsRemainingToRunEyeBreak() &&
           Controllers().InterstitialController->CanShowInterstitial(InterstitialType::EyeBreak) &&
           ads.IsInterstitialLoaded(ads.InterstitialAdUnitId()) &&
           ComboAmount < Controllers().ConfigController->HoldInterstitialComboAmount;
}

void GamePlaySceneController::IncrementEyeBreakTimes() {
    // The wait is added to the old one because both are measured from the same start: 60 and then
    // 45 make the next break due after 105 seconds. The minimum below is a plain limit and is
    // replaced.
    SecondsSinceLevelStartToShowEyeBreak =
        SaturatingAdd(SecondsSinceLevelStartToShowEyeBreak, EyeBreakController->GetTimeUntilNextEyeBreak(false));
    EyeBreakMinTimeReaminingInSeconds = EyeBreakController->GetMinTimeRemainingToRunEyeBreak(false);
}

void GamePlaySceneController::IncreaseCountdownSeconds(int seconds, bool updateCountdownText) {
    // The floor of 1 leaves it to a tick to end the level, even if the seconds passed in are
    // negative.
    SetCountdownSeconds(std::max(1, SaturatingAdd(CurrentCountdownSeconds, seconds)), updateCountdownText);
}

void GamePlaySceneController::DecreaseCountdownSeconds(int seconds, bool updateCountdownText) {
    // Taking 10 from 7 leaves 1, so a penalty alone cannot lose the level.
    SetCountdownSeconds(std::max(1, SaturatingSubtract(CurrentCountdownSeconds, seconds)), updateCountdownText);
}

// Sets the value as given, without the floor that its two callers above apply.
void GamePlaySceneController::SetCountdownSeconds(int seconds, bool updateCountdownText) {
    CurrentCountdownSeconds = seconds;
    if (updateCountdownText) GameplayUI->CountdownBarUI->UpdateCountdownSecondsText(seconds);
}

// The combo

float GamePlaySceneController::GetComboDuration(int comboAmount) {
    // Each further combo shortens the time by 8 percent: 10 seconds at combo 1, 9.2 at 2 and about
    // 7.16 at 5.
    return FirstComboDuration * std::pow(ComboDurationFactor, static_cast<float>(comboAmount - 1));
}

// Only an ad makes this loop wait. A freeze or a hold stops the clock but lets the combo run down.
Task GamePlaySceneController::ComboCountdown() {
    co_await Seconds(FirstWait);
    double lastTime = Time::Now();
    while (CurrentCountdownSeconds > 0) {
        co_await Until([] { return !IsAdShown(); });
        // The last time moves on even when the gap is then ignored, so a long pause is dropped
        // once and counting resumes with the next frame.
        const auto gap = static_cast<float>(Time::Now() - std::exchange(lastTime, Time::Now()));
        if (gap <= LongestCountedGap) ComboLeftTime -= gap;
        // With no combo alive the time falls below zero again on the following frames, so
        // ResetCombo runs over and over and has to stay cheap and repeatable.
        if (ComboLeftTime < 0) ResetCombo();
        co_await NextFrame();
    }
}

void GamePlaySceneController::ResetCombo() {
    // The lowest combo is 1, for which GetComboDuration gives the full time.
    ComboAmount = 1;
    ComboLeftTime = 0;
    Controllers().AudioController->ResetStarCollectPitch();
}

// The freeze

bool GamePlaySceneController::UseFreezeTime() {
    Prefs::SetInt(LevelAnalytics::FreezesUsedKey, ++_attempt.freezesUsed);
    StartFreezeCoroutine();
    return true;
}

void GamePlaySceneController::StartFreezeCoroutine() {
    Controllers().AudioController->PlaySoundOneShot(AudioController::FreezeAudioClip);
    GameplayUI->ShootFreezeParticleAndShowFreezeScrim();
    if (_freeze.IsRunning()) {
        // A freeze used with 4 seconds left makes 14. The running task counts them all; a second
        // task would count the same seconds twice as fast.
        FreezeCountdownSeconds += FreezeDuration;
    } else {
        // Set before the task runs, since its loop tests the value at once, and assigned rather
        // than added because a stopped freeze can leave seconds behind.
        FreezeCountdownSeconds = FreezeDuration;
        _freeze = Run(Freeze());
    }
    // Comes after the seconds are set, because the countdown bar is given them along with the
    // flag.
    SetCountdownFreezed(true);
}

Task GamePlaySceneController::Freeze() {
    while (FreezeCountdownSeconds > 0) {
        co_await Seconds(1);
        --FreezeCountdownSeconds;
    }
    // A freeze that is stopped early never gets here, so whoever stops it must hide the scrim and
    // clear the flag.
    GameplayUI->HideFreezeScrim();
    SetCountdownFreezed(false);
}

void GamePlaySceneController::SetCountdownFreezed(bool isFreezed) {
    _isCountdownFreezed = isFreezed;
    GameplayUI->CountdownBarUI->SetCountdownFreezeBackgroundStatus(isFreezed, FreezeCountdownSeconds);
    ResumeGameController->SetTimeFrozen(isFreezed);
}

// The outline hint

void GamePlaySceneController::StartPairOutlineHintCountdown() {
    if (!IsOutlineHintOn()) return;
    // Restarting the wait gives the player the full 30 seconds again and keeps two waits from
    // running side by side.
    StopPairOutlineHintCountdown();
    // The hint gets this method as its callback, through which the next wait begins.
    _outlineHintCountdown = After(OutlineHintIdleTime, [this] {
        PairMatchController->StartPairMatchItemsOutlineHint(
            {this, &GamePlaySceneController::StartPairOutlineHintCountdown});
    });
}

void GamePlaySceneController::HideOutlineHint() {
    if (!IsOutlineHintOn()) return;
    StopPairOutlineHintCountdown();
    // The empty callback keeps the hiding from starting a new wait.
    PairMatchController->HidePairMatchItemsOutlineHint({});
}

}  // namespace tandix
