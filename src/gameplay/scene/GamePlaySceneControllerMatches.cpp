// What a match, and a booster used during play, count for.

#include <algorithm>

#include "core/ControllerManager.h"
#include "core/Shorthands.h"
#include "core/audio/AudioController.h"
#include "core/config/ConfigController.h"
#include "core/consent/IosSupportController.h"
#include "core/events/BusEvents.h"
#include "core/events/EventSystemController.h"
#include "core/session/SessionDataController.h"
#include "economy/boosters/PowerUpController.h"
#include "economy/catalogue/PairController.h"
#include "gameplay/crown_rush/CrownRushUfoController.h"
#include "gameplay/item/PairMatchItem.h"
#include "gameplay/level/Level.h"
#include "gameplay/match/MatchPoint.h"
#include "gameplay/match/PairMatchController.h"
#include "gameplay/scene/GamePlaySceneController.h"
#include "gameplay/scene/LevelAnalytics.h"
#include "gameplay/scene/LevelFeedback.h"
#include "level_ui/boosters/PowerUpItemUI.h"
#include "level_ui/hud/GameplayStarBarUI.h"
#include "level_ui/hud/GameplayUI.h"
#include "liveops/cyclic/CyclicEventControllerBase.h"
#include "liveops/seasonal/SeasonalEventController.h"
#include "platform/runtime/Saturating.h"
#include "platform/storage/Prefs.h"
#include "player/record/DifficultyHelperDTO.h"

namespace tandix {
namespace {

constexpr int MaxCombo = 20;
constexpr int FirstComboLevel = 3;
constexpr int MostStarsFlown = 20;
constexpr int LargeStarValue = 6;
constexpr float StarFlightSeconds = 0.5f;

// With this few pairs left, the walls close in and the items grow.
constexpr int FewPairs = 5;
constexpr float GrowthFactor = 1.15f;
constexpr float GrowthSeconds = 3;

constexpr int LastTrackingPromptLevel = 2;
constexpr float TrackingPromptDelay = 0.4f;

}  // namespace

// Stars and the combo

void GamePlaySceneController::OnPairItemMergeStarted() {
    WithoutMatchSeconds = 0;
    HintPowerUpItemUI->StopShowOffSequence();
}

void GamePlaySceneController::OnPairItemMergeCompleted(int /*remainingCount*/, int starValue) {
    LevelFeedback->OnMergeCompleted();

    const int stars = starValue * ComboAmount;
    _attempt.earnedStarCount = SaturatingAdd(_attempt.earnedStarCount, stars);
    if (stars > 0 && !Controllers().SessionDataController->IsEventLevel) {
        const int flown = std::min(stars, MostStarsFlown);
        const float size = starValue < LargeStarValue ? 1 : static_cast<float>(starValue) / 3;
        StartCollectComboStar(flown, static_cast<float>(stars) / static_cast<float>(flown), size);
    }

    ComboLeftTime = GetComboDuration(ComboAmount);
    if (UserLevel() >= FirstComboLevel) ComboAmount = std::min(ComboAmount + 1, MaxCombo);
    if (Controllers().ConfigController->ShakeScreenOnMergeABStatus == 1) LevelFeedback->StartShakeScreenSequence();
}

void GamePlaySceneController::StartCollectComboStar(int comboCount, float starMultiplier, float starSizeMultiplier) {
    if (comboCount > 0) _starComboCoroutine = Run(CollectComboStars(comboCount, starMultiplier, starSizeMultiplier));
}

Task GamePlaySceneController::CollectComboStars(int count, float starMultiplier, float starSizeMultiplier) {
    for (int i = 0; i < count; ++i) {
        Controllers().AudioController->PlayStarCollectSound();
        GameplayStarBarUI->CollectStarWithStarMultiplier(CollectStarPlaces::InGame, starMultiplier, starSizeMultiplier);
        co_await Seconds(StarFlightSeconds / static_cast<float>(count));
    }
}

// The last pairs

void GamePlaySceneController::OnPairItemMatchStarted(int remainingStartCount) {
    if (remainingStartCount <= 0) {
        // Time cannot run out while the last pair merges.
        StopCountdown();
        StopFreezeCoroutine();
    } else if (remainingStartCount == 1) {
        RequestTrackingIfDue();
    }
}

void GamePlaySceneController::RequestTrackingIfDue() {
    IosSupportController& ios = *Controllers().IosSupportController;
    if (!ios.ShouldRequestAuthorizationTracking() || CurrentLevel().IsTutorialLevel ||
        UserLevel() > LastTrackingPromptLevel || ios.GetCurrentAttStatus() != ATTStatus::NotDetermined) {
        return;
    }
    const std::string line = fmt::format("Requesting ATT on level: {}", UserLevel());
    _logController.Log(ZundLogLevels::Warning, line);
    SupportLog(line);
    After(TrackingPromptDelay, [] { Controllers().IosSupportController->RequestAuthorizationTrackingIfNecessary(); });
}

void GamePlaySceneController::OnPairItemMatchCompleted(PairMatchItem* item, int remainingCompleteCount,
                                                       int remainingStartCount, int eventScore,
                                                       const PairMatchItemList& itemsInPlay) {
    if (item) CollectEventItem(item->PairMatchItemType, itemsInPlay);
    if (eventScore > 0) AddEventScore(eventScore, Controllers().SeasonalEventController->GetBaseMatchScore());
    _attempt.matchesMade = SaturatingAdd(_attempt.matchesMade, 1);
    if (item) CountCompletedKind(item->PairMatchItemType);

    if (remainingCompleteCount <= 0) {
        FinishGame(true);
    } else if (remainingCompleteCount <= FewPairs && UserLevel() > 1 && !_attempt.isBordersNarrowed) {
        _attempt.isBordersNarrowed = true;
        PairMatchController->StartBorderNarrowSequence(0, {});
    }
    if (remainingStartCount <= FewPairs && UserLevel() > 1) GrowLastItems(true);

    const bool isScavenger = Controllers().SessionDataController->LevelType == LevelType::Scavenger;
    if (isScavenger && item && GameplayUI->ScavengerItemMatched(item->PairMatchItemType)) FinishGame(true);
}

void GamePlaySceneController::CountCompletedKind(PairMatchItemTypes type) {
    if (const PairMatchItemConfig* config = Controllers().PairController->GetConfigForType(type)) {
        for (const PairMatchTags tag : config->PairMatchTags) ++_attempt.tagCount[tag];
    }
    _attempt.matchTiming[type] = GetSecondsUsed();
}

int GamePlaySceneController::GetSecondsUsed() const {
    return SaturatingSubtract(_attempt.calculatedStartTime, CurrentCountdownSeconds);
}

void GamePlaySceneController::GrowLastItems(bool withAnimation) {
    if (Controllers().ConfigController->GrowLastTenItemsABStatus != 1 || _attempt.isLastTenItemsScaled) return;
    _attempt.isLastTenItemsScaled = true;
    ScaleUpRemainingPairMatchItems(withAnimation);
}

void GamePlaySceneController::ScaleUpRemainingPairMatchItems(bool withAnimation) {
    for (PairMatchItem* item : PairMatchController->GetInstantiatedPairMatchItemList()) {
        if (!item) continue;
        const Vec3 scale = item->GetMeshLocalScale() * GrowthFactor;
        if (withAnimation) {
            item->ChangeScaleOfMeshWithAnimation(scale, GrowthSeconds);
        } else {
            item->ChangeScaleOfMesh(scale);
        }
    }
}

// Events

void GamePlaySceneController::CollectEventItem(PairMatchItemTypes type, const PairMatchItemList& itemsInPlay) {
    CyclicEventControllerBase* event = GetActiveEvent();
    if (!event || event->HasCompletedAllMilestones() || event->GetEventType() == "streak") return;
    const PairMatchItemTypes wanted = event->GetItemToCollect();
    if (type == wanted) {
        _attempt.itemCollectScore = SaturatingAdd(_attempt.itemCollectScore, 1);
        Controllers().EventSystemController->SendEvent(
            EventItemCollectedInLevelEvent(_attempt.itemCollectScore, wanted));
    }

    // When only the event's items are left, the board matches them itself. The list shrinks with every hint, and the
    // hinted pairs come back here for the rest.
    const auto isWanted = [wanted](const PairMatchItem* item) { return item && item->PairMatchItemType == wanted; };
    if (event->GetEventType() != "collect" || !std::ranges::all_of(itemsInPlay, isWanted)) return;
    for (size_t i = 0; i < itemsInPlay.size() / 2; ++i) PairMatchController->StartPairMatchItemsMergeHint();
}

void GamePlaySceneController::AddEventMatches(int matches) {
    const SeasonalEventController& seasonal = *Controllers().SeasonalEventController;
    AddEventScore(matches * seasonal.GetMatchScore(), matches * seasonal.GetBaseMatchScore());
}

void GamePlaySceneController::AddEventScore(int score, int baseScore) {
    _attempt.seasonalEventScore = SaturatingAdd(_attempt.seasonalEventScore, score);
    _attempt.seasonalEventBaseScore = SaturatingAdd(_attempt.seasonalEventBaseScore, baseScore);
    ShowEventScore();
}

void GamePlaySceneController::ShowEventScore() const {
    GameplayUI->UpdateEventScoreUI(_attempt.seasonalEventScore, _attempt.seasonalEventMultiplier);
}

// Boosters

void GamePlaySceneController::OnPowerUpPrepared(PowerUpTypes type) {
    const DifficultyHelperDTO& difficulty = *Controllers().ConfigController->DifficultyHelperConfig;
    bool wasUsed = false;
    if (type == PowerUpTypes::FreezeTime) {
        CreditBoosterTime(difficulty.freezeCalcTime);
        wasUsed = UseFreezeTime();
    } else if (type == PowerUpTypes::Hint) {
        CreditBoosterTime(difficulty.hintCalcTime);
        wasUsed = UseHint();
    }
    if (wasUsed) Controllers().PowerUpController->UsePowerUp(type);
}

bool GamePlaySceneController::UseHint() {
    Prefs::SetInt(LevelAnalytics::HintsUsedKey, ++_attempt.hintsUsed);
    return PairMatchController->StartPairMatchItemsMergeHint();
}

void GamePlaySceneController::CreditBoosterTime(int seconds) {
    _attempt.totalBoosterTime = SaturatingAdd(_attempt.totalBoosterTime, seconds);
}

std::optional<int> GamePlaySceneController::RemainingMatchCount() const {
    if (!PairMatchController) return std::nullopt;
    return PairMatchController->GetRemainingMatchCount();
}

Vec3 GamePlaySceneController::MergePosition() const {
    return PairMatchController->GetMatchPoint().GetAppropriateMergeTransform().Position();
}

void GamePlaySceneController::StartUseCrownRushUfo(CrownRushTiers tier, Action onUseCrownRushUfo, bool fromTimeOut) {
    CrownRushUfoController->StartUseCrownRushUfo(tier, std::move(onUseCrownRushUfo), fromTimeOut);
}

}  // namespace tandix
