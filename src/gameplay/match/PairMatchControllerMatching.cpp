/*
 * Decides what becomes of an item that reaches the match point. The first one is seated, a second
 * of the same type is seated beside it and merged, and one of another type is shaken and pushed
 * away after a short delay. A merge is a coroutine that waits for its turn, plays its sequences,
 * reports the match and destroys both items. `_remainingMatchStartCount` drops when the pair is
 * committed, `_remainingMatchCompleteCount` when its merge ends, so in between they differ by the
 * pairs still on their way.
 */
#include "core/ControllerManager.h"
#include "core/config/ConfigController.h"
#include "economy/catalogue/PairMatchItemConfig.h"
#include "gameplay/boosters/PreLevelPowerUpController.h"
#include "gameplay/item/PairMatchItem.h"
#include "gameplay/lightning/LightningController.h"
#include "gameplay/match/MatchPoint.h"
#include "gameplay/match/PairMatchController.h"
#include "gameplay/match/SeasonalScoring.h"
#include "gameplay/scene/GamePlaySceneController.h"
#include "liveops/seasonal/SeasonalEventController.h"
#include "platform/runtime/Random.h"
#include "player/network/wire/PairMatchItemTypes.h"

namespace tandix {
namespace {

constexpr float RefusalDelay = 0.2f;
constexpr float ShakeSeconds = 0.26f;
constexpr float ShakeStrength = 0.3f;
constexpr Vec3 DenyForceMin{-0.1f, 2, 10};
constexpr Vec3 DenyForceMax{0.1f, 2.2f, 12};

}  // namespace

// Called on contact and again by StopMovePairMatchItem. While the finger holds the item, contact
// only lists it as waiting, since a held item is not loose; the call at release then seats or
// refuses it.
void PairMatchController::OnPairMatchItemEnterCollisionWithMatchPoint(PairMatchItem& item) {
    AddOnce(_waitingPairMatchItemList, item);
    if (!_isPairMatchActive) return;
    if (!item.IsActivated) return item.SetVelocity(Vec3(0));
    if (!IsLoose(item)) return;

    if (!_matchingPairMatchItem) {
        SeatFirstItem(item);
    } else if (_matchingPairMatchItem->PairMatchItemType == item.PairMatchItemType) {
        SeatSecondItem(item);
    } else {
        // The item can disappear during the delay, so a handle is kept instead of the reference,
        // and Refuse checks for null.
        After(RefusalDelay, [this, refused = Handle(item)] { Refuse(refused); });
    }
}

void PairMatchController::OnPairMatchItemExitCollisionWithMatchPoint(PairMatchItem& item) {
    Remove(_waitingPairMatchItemList, &item);
}

// Excluding the seated item matters: on a second contact it would match its own type and be paired
// with itself.
bool PairMatchController::IsLoose(const PairMatchItem& item) const {
    return !item.IsMerging && &item != _movingPairMatchItem && &item != _matchingPairMatchItem;
}

void PairMatchController::SeatFirstItem(PairMatchItem& item) {
    _matchingPairMatchItem = item;
    OnPairItemPreviewStarted.Raise();
    _parts.matchPoint.StartPreviewSequence(item, 0, 0, {this, [this] { OnPairItemPreviewCompleted.Raise(); }});
}

void PairMatchController::SeatSecondItem(PairMatchItem& item) {
    // Copied first, because CommitPair empties `_matchingPairMatchItem`.
    const Handle<PairMatchItem> waiting = _matchingPairMatchItem;
    CommitPair(item, *waiting);

    // The type is copied now, since both items have been told to destroy themselves by the time
    // this action runs.
    const Action checkSpecialPair{this, [this, type = item.PairMatchItemType] { CheckSpecialPairedObject(type); }};
    const auto merge = [this, seated = Handle(item), waiting, checkSpecialPair] {
        OnPairItemPreviewCompleted.Raise();
        StartPairMatchItemsMerge(seated, waiting, checkSpecialPair);
    };
    _parts.matchPoint.StartPreviewSequence(item, 1, 0, {this, merge});
}

// Frees the seat and marks both items before any animation starts. A third item can then be seated
// while this pair is still moving, and neither of the two can be picked up or drawn by a booster.
void PairMatchController::CommitPair(PairMatchItem& first, PairMatchItem& second) {
    OnPairItemMatchStarted.Raise(--_remainingMatchStartCount);
    _matchingPairMatchItem = nullptr;
    first.IsMerging = second.IsMerging = true;
    OnPairItemPreviewStarted.Raise();
}

void PairMatchController::Refuse(PairMatchItem* item) {
    // Meanwhile it may have been picked up again, or taken by a booster.
    if (!item || !IsLoose(*item)) return;
    OnPairItemMatchDenied.Raise();
    ShakePairMatchItem(item, ShakeSeconds, ShakeStrength, 60);
    // The seated item may have left during the delay; the helper ignores null.
    ShakePairMatchItem(_matchingPairMatchItem, ShakeSeconds, ShakeStrength, 20);
    DenyPairMatchItem(*item);
}

void PairMatchController::DenyPairMatchItem(PairMatchItem& item) {
    Vec3 impulse(0);
    for (int axis = 0; axis < 3; ++axis) impulse[axis] = Random::Range(DenyForceMin[axis], DenyForceMax[axis]);
    // Clearing the old motion first makes the push the same however fast the item came in: 10 to
    // 12 along z, 2 to 2.2 up, and at most 0.1 to either side.
    item.ResetAllVelocity();
    item.AddForce(impulse, ForceMode::Impulse);
}

void PairMatchController::ShakePairMatchItem(PairMatchItem* item, float duration, float strength, int vibrato) {
    if (item) item->Shake(duration, strength, vibrato);
}

void PairMatchController::StartPairMatchItemsMerge(PairMatchItem* item1, PairMatchItem* item2,
                                                   Action onPairMatchItemsMerge) {
    // Finished merges are dropped on each start, so the list does not grow through the level and
    // StopPairMatchItemsMerge has few handles to stop.
    std::erase_if(_merges, [](const TaskHandle& merge) { return !merge.IsRunning(); });
    const TaskHandle merge = Run(PairMatchItemsMerge(item1, item2, std::move(onPairMatchItemsMerge)));
    _merges.push_back(merge);
}

void PairMatchController::StopPairMatchItemsMerge() {
    for (TaskHandle& merge : std::exchange(_merges, {})) merge.Stop();
}

// Holds handles because either item can vanish while the coroutine is suspended. Several merges
// may be running, but only one at a time gets past the wait on `_animatingPairMatchItemList`.
Task PairMatchController::PairMatchItemsMerge(Handle<PairMatchItem> item1, Handle<PairMatchItem> item2,
                                              Action onPairMatchItemsMerge) {
    OnPairItemMergeStarted.Raise(_remainingMatchCompleteCount);
    // Done before the wait, so that items queued for their merge are already out of reach of
    // hints, boosters and the finger.
    for (PairMatchItem* item : {item1, item2}) {
        if (item) TakeOutOfPlay(*item);
    }
    if (item1) LastMatchItemName = item1->GetNode().name;

    while (!_animatingPairMatchItemList.empty()) co_await NextFrame();
    if (!item1 || !item2) co_return;
    // Filling the list claims the turn; the other merges keep waiting until it is cleared at the
    // end.
    _animatingPairMatchItemList = {item1, item2};
    const int starValue = item1->PairMatchItemConfig ? item1->PairMatchItemConfig->StarValue : 0;
    MatchPoint& matchPoint = _parts.matchPoint;

    co_await matchPoint.StartMergeSequence(item2, item1, 0, {});
    OnPairItemMergeCompleted.Raise(_remainingMatchCompleteCount, starValue);
    // The drop is started but not awaited yet, so the lid opens while the item falls. The lid
    // closes only after both have finished.
    const Tween drop = matchPoint.StartDropSequence(item2, item1, 0, {});
    co_await matchPoint.StartOpenLidSequence(0, {});
    const int eventScore = ScoreForSeasonalEvent(item1);
    co_await drop;
    co_await matchPoint.StartCloseLidSequence(0, {});

    // Raised while the items still exist, as listeners receive one of them. The list passed along
    // no longer holds the pair, because TakeOutOfPlay removed both.
    OnPairItemMatchCompleted.Raise(item1, --_remainingMatchCompleteCount, _remainingMatchStartCount, eventScore,
                                   _instantiatedPairMatchItemList);
    _animatingPairMatchItemList.clear();
    if (item1) item1->DestroyPairMatchItem(true, _parts.scene.SecondsInLevel);
    if (item2) item2->DestroyPairMatchItem(true, 0);
    // A pair matched by hand brings its clock or energy bonus here; a hinted pair passes an empty
    // action.
    onPairMatchItemsMerge();
}

int PairMatchController::ScoreForSeasonalEvent(const PairMatchItem* item) {
    const SeasonalEventController& event = *Controllers().SeasonalEventController;
    if (!item || !event.IsEventActive() || !SeasonalScoring::Counts(*item)) return 0;
    const int score = event.GetMatchScore();
    // The floater is optional, the score is not: it is returned even when no reward is left or the
    // event shows no floater.
    if (SeasonalScoring::HasRewardToWorkFor() && event.ShowFloater())
        _parts.matchPoint.StartEventScoreSequence(score, {});
    return score;
}

void PairMatchController::CheckSpecialPairedObject(PairMatchItemTypes type) {
    const ConfigController& config = *Controllers().ConfigController;
    if (type == PairMatchItemTypes::Clock) UseClock(config.ExtraTimeOnClockMatchInSeconds);
    if (type == PairMatchItemTypes::Energy) _parts.lightning.UseLightning(config.LightningOnLightningMatchedPairCount);
}

void PairMatchController::UseClock(int seconds) {
    _parts.preLevelPowerUps.UseTimerPowerUp(seconds);
}

}  // namespace tandix
