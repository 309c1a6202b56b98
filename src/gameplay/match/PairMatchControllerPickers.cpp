/*
 * Chooses items for hints and boosters, and takes those that are to leave the tray out of play.
 * Draws and twin searches read `_instantiatedPairMatchItemList` and skip merging items, while
 * TakeOutOfPlay removes an item from that list and marks it as merging, so a later draw cannot
 * return it. A merge hint then flies the pair to the match point, and an outline hint leaves it in
 * play. The booster pickers return the removed items with both match counters already lowered and
 * the event matches added.
 */
#include <algorithm>

#include "core/ControllerManager.h"
#include "gameplay/boosters/BoostPairItemDTO.h"
#include "gameplay/item/PairMatchItem.h"
#include "gameplay/match/MatchPoint.h"
#include "gameplay/match/PairMatchController.h"
#include "gameplay/match/SeasonalScoring.h"
#include "gameplay/scene/GamePlaySceneController.h"
#include "liveops/item_collect/ItemCollectEventController.h"
#include "liveops/saga_map/SagaMapEventController.h"
#include "liveops/seasonal/SeasonalEventController.h"
#include "platform/runtime/Random.h"
#include "player/record/UserController.h"

namespace tandix {
namespace {

template <class Types>
bool IsOneOf(const PairMatchItem& item, const Types& types) {
    return std::ranges::find(types, item.PairMatchItemType) != types.end();
}

bool IsBillboard(const PairMatchItem& item) {
    return item.PairMatchItemType == PairMatchItemTypes::BillboardAds;
}

/// The kinds that the player has to match by hand.
std::vector<PairMatchItemTypes> EventTypes() {
    const ControllerManager& controllers = Controllers();
    std::vector<PairMatchItemTypes> types = controllers.UserController->GetEventItemInventory();
    types.push_back(PairMatchItemTypes::BillboardAds);
    if (controllers.ItemCollectEventController->IsEventActive())
        types.push_back(controllers.ItemCollectEventController->GetCurrentRequiredItem());
    if (controllers.SagaMapEventController->IsEventActive())
        types.push_back(controllers.SagaMapEventController->GetItemToCollect());
    return types;
}

}  // namespace

PairMatchItem* PairMatchController::GetPairMatchItemTwin(const PairMatchItem* item) const {
    return GetPairMatchItemWithSameTypeAndExcludeGivens(item, {});
}

// Returns the first fitting item in list order, not a random one. A null item gives null, so the
// result of an empty draw can be passed straight in.
PairMatchItem* PairMatchController::GetPairMatchItemWithSameTypeAndExcludeGivens(
    const PairMatchItem* item, const PairMatchItemList& exclude) const {
    if (!item) return nullptr;
    for (PairMatchItem* other : _instantiatedPairMatchItemList) {
        if (!other || other == item || other->IsMerging) continue;
        if (other->PairMatchItemType == item->PairMatchItemType && !Contains(exclude, other)) return other;
    }
    return nullptr;
}

// Gathers the allowed items first, so each has the same chance. The index relies on an exclusive
// upper bound: with 3 candidates it runs from 0 to 2. An empty selection returns null before any
// number is drawn.
PairMatchItem* PairMatchController::DrawItem(const std::function<bool(const PairMatchItem&)>& isAllowed) const {
    std::vector<PairMatchItem*> candidates;
    for (PairMatchItem* item : _instantiatedPairMatchItemList) {
        if (item && !item->IsMerging && isAllowed(*item)) candidates.push_back(item);
    }
    return candidates.empty() ? nullptr : candidates[Random::Range(0, static_cast<int>(candidates.size()))];
}

// Billboards come up only when no ordinary item is left to draw.
PairMatchItem* PairMatchController::GetRandomPairMatchItem() const {
    PairMatchItem* ordinary = DrawItem(std::not_fn(IsBillboard));
    return ordinary ? ordinary : DrawItem(IsBillboard);
}

PairMatchItem* PairMatchController::GetRandomPairMatchItemExceptEvents(const PairMatchItemList& exclude) const {
    // Fetched once, ahead of the draw, because the predicate runs for each item on the tray.
    const std::vector<PairMatchItemTypes> spared = EventTypes();
    return DrawItem([&](const PairMatchItem& item) { return !IsOneOf(item, spared) && !Contains(exclude, &item); });
}

// The picker called at the end excludes by item and not by type, so the boost items are added to
// the exclusions one by one. Event types are left out by that picker itself.
PairMatchItem* PairMatchController::GetRandomPairMatchItemExceptEventsAndBoosts(
    const PairMatchItemList& exclude) const {
    PairMatchItemList spared = exclude;
    for (PairMatchItem* item : _instantiatedPairMatchItemList) {
        if (item && IsOneOf(*item, BoostPairItemDTO::BoostPairItemTypeList)) spared.emplace_back(item);
    }
    return GetRandomPairMatchItemExceptEvents(spared);
}

// Clears the seat and the held item first, so that no drag step or type comparison goes on with an
// item that is leaving. A held item is stopped without a throw and without
// OnPairItemMoveCompleted. Hinted items pass through here twice, once when they are chosen and
// again when their merge starts.
void PairMatchController::TakeOutOfPlay(PairMatchItem& item) {
    if (&item == _matchingPairMatchItem) _matchingPairMatchItem = nullptr;
    if (&item == _movingPairMatchItem) {
        _movingPairMatchItem = nullptr;
        item.StopMoveItem();
    }
    Remove(_instantiatedPairMatchItemList, &item);
    Remove(_waitingPairMatchItemList, &item);
    item.IsMerging = true;
    item.TakeOutOfPhysics();
}

// Prefers to complete the pair whose first item is already seated, in which case only the twin has
// to fly in. Otherwise a random item and its twin both fly. Returns false when there is no twin to
// be found.
bool PairMatchController::StartPairMatchItemsMergeHint() {
    const Handle<PairMatchItem> waiting = std::exchange(_matchingPairMatchItem, nullptr);
    const Handle<PairMatchItem> item = waiting ? waiting.Get() : GetRandomPairMatchItem();
    const Handle<PairMatchItem> twin = GetPairMatchItemTwin(item);
    if (!twin) return false;

    OnPairItemMatchStarted.Raise(--_remainingMatchStartCount);
    // Both are taken before the flights begin, so that no booster or finger can claim them in the
    // air.
    TakeOutOfPlay(*item);
    TakeOutOfPlay(*twin);
    OnPairItemPreviewStarted.Raise();

    // Keeps the order that SeatSecondItem uses when an item was waiting: the arriving one first,
    // the seated one second. Without one, the item for slot 0 comes first and the twin for slot 1
    // second.
    const Handle<PairMatchItem> first = waiting ? twin : item;
    const Handle<PairMatchItem> second = waiting ? item : twin;
    if (!waiting) FlyHintedItem(*item, 0, {});
    // The twin flies in both cases, so its arrival is what starts the merge. The other flight, if
    // there is one, starts just before and carries an empty action.
    FlyHintedItem(*twin, 1, {this, [this, first, second] { StartPairMatchItemsMerge(first, second, {}); }});
    return true;
}

// Chains two sequences: the hint flight, then the preview that puts the item in its slot.
// OnPairItemPreviewCompleted is raised before `onSeated`, so listeners hear of the end of the
// preview before the merge starts.
void PairMatchController::FlyHintedItem(PairMatchItem& item, int slot, Action onSeated) {
    const Action seated{this, [this, onSeated] {
                            OnPairItemPreviewCompleted.Raise();
                            onSeated();
                        }};
    const auto flyToSlot = [&matchPoint = _parts.matchPoint, &item, slot, seated] {
        matchPoint.StartPreviewSequence(item, slot, 0, seated);
    };
    // The first action is tied to the item and not to the controller, since the lambda refers to
    // that item.
    _parts.matchPoint.StartHintSequence(item, 0, {&item, flyToSlot});
}

void PairMatchController::StartPairMatchItemsOutlineHint(Action onComplete) {
    PairMatchItem* item = GetRandomPairMatchItem();
    ShowPairMatchItemsOutlineHint(item, GetPairMatchItemTwin(item), std::move(onComplete));
}

// One pair is outlined at a time. A request that comes while either entry is still set, or with an
// item missing, is dropped, and `onComplete` is not called.
void PairMatchController::ShowPairMatchItemsOutlineHint(PairMatchItem* item1, PairMatchItem* item2, Action onComplete) {
    if (!item1 || !item2 || _outlinedItems[0] || _outlinedItems[1]) return;
    _outlinedItems[0] = item1;
    _outlinedItems[1] = item2;
    // Each tween empties its own entry when it ends, but only the second one reports back.
    item1->StartPairMatchItemShowOutlineTween({this, [this] { _outlinedItems[0] = nullptr; }});
    item2->StartPairMatchItemShowOutlineTween({this, [this, onComplete] {
                                                   _outlinedItems[1] = nullptr;
                                                   onComplete();
                                               }});
}

void PairMatchController::HidePairMatchItemsOutlineHint(Action onComplete) {
    if (!_outlinedItems[0] || !_outlinedItems[1]) return;
    // The entries are emptied before the hide tweens run, so a new pair can be outlined while this
    // one still fades.
    std::exchange(_outlinedItems[0], nullptr)->StartPairMatchItemHideOutlineTween({});
    std::exchange(_outlinedItems[1], nullptr)->StartPairMatchItemHideOutlineTween(std::move(onComplete));
}

// No merge follows for a pair taken by a booster, so both counters drop together here, whereas a
// matched pair lowers them at its start and its end.
void PairMatchController::RemovePair(PairMatchItem& item, PairMatchItem& twin, PairMatchItemList& removed) {
    for (PairMatchItem* taken : {&item, &twin}) {
        TakeOutOfPlay(*taken);
        removed.emplace_back(taken);
    }
    --_remainingMatchStartCount;
    --_remainingMatchCompleteCount;
}

// Each pass removes one pair at most. An item without a twin uses up its pass and is then excluded
// from later draws: with `pairCount` 3 and one such item, no more than two pairs, or 4 items, come
// back.
PairMatchItemList PairMatchController::GetRandomPairMatchItemsWithTwinsAndRemoveFromList(int pairCount) {
    PairMatchItemList removed;
    PairMatchItemList unpaired;
    for (int pass = 0; pass < pairCount; ++pass) {
        PairMatchItem* item = GetRandomPairMatchItemExceptEvents(unpaired);
        if (!item) break;
        if (PairMatchItem* twin = GetPairMatchItemTwin(item)) {
            RemovePair(*item, *twin, removed);
        } else {
            unpaired.emplace_back(item);
        }
    }
    // An empty result leaves the flag alone, so a booster that found nothing is not credited with
    // clearing the tray.
    if (!removed.empty() && _remainingMatchCompleteCount <= 0) _wasEmptiedByBoosters = true;
    AddEventMatches(removed, true);
    return removed;
}

PairMatchItemList PairMatchController::GetRandomPairMatchItemsWithTripletsAndRemoveFromList(int pairCount) {
    PairMatchItemList removed;
    PairMatchItemList unpaired;
    for (int pass = 0; pass < pairCount; ++pass) {
        PairMatchItem* item = GetRandomPairMatchItemExceptEventsAndBoosts(unpaired);
        if (!item) break;
        PairMatchItem* twin = GetPairMatchItemTwin(item);
        if (!twin) {
            unpaired.emplace_back(item);
            continue;
        }
        // Comes before the event, so listeners see the lowered counters and a list without the
        // pair.
        RemovePair(*item, *twin, removed);
        // No event score here: the struck pairs are scored together below.
        OnPairItemMatchCompleted.Raise(item, _remainingMatchCompleteCount, _remainingMatchStartCount, 0,
                                       _instantiatedPairMatchItemList);
    }
    AddEventMatches(removed, Controllers().SeasonalEventController->ShowFloater());
    return removed;
}

void PairMatchController::AddEventMatches(const PairMatchItemList& pairs, bool mayShowFloater) {
    if (!Controllers().SeasonalEventController->IsEventActive()) return;
    const auto counts = [](const PairMatchItem* item) { return item && SeasonalScoring::Counts(*item); };
    // The list holds single items, two for each pair, so 6 items that count make 3 matches.
    const int matches = static_cast<int>(std::ranges::count_if(pairs, counts)) / 2;
    if (matches == 0) return;
    // The matches are added whether or not a floater follows.
    _parts.scene.AddEventMatches(matches);
    // The floater counts the pairs; the score they earn shows on the event's panel.
    if (mayShowFloater && SeasonalScoring::HasRewardToWorkFor()) _parts.matchPoint.StartEventScoreSequence(matches, {});
}

}  // namespace tandix
