/*
 * Prepares and ends a level's board, keeps the items in play and looks after them while it runs.
 * PreparePairMatch resets the state, measures the limits, places walls and match point, and counts
 * the pairs; updates do nothing until play is active. From then on stray items are brought back
 * about once a second, and a tray emptied by boosters is reported to the scene. The trigger events
 * of the match point are routed to this controller in OnCreate.
 */
#include "gameplay/match/PairMatchController.h"

#include <ranges>

#include "core/ControllerManager.h"
#include "core/session/SessionDataController.h"
#include "economy/catalogue/PairController.h"
#include "gameplay/item/PairMatchItem.h"
#include "gameplay/lightning/LightningController.h"
#include "gameplay/match/MatchPoint.h"
#include "gameplay/scene/GamePlaySceneController.h"
#include "gameplay/stage/Tray.h"
#include "platform/runtime/Random.h"
#include "platform/runtime/Screen.h"

namespace tandix {
namespace {

constexpr float MatchPointOffsetZ = 0.8f;
constexpr double RescueSeconds = 1;
constexpr float NarrowingDistance = 0.6f;
constexpr float NarrowingSeconds = 12;
constexpr float FindMeScale = 1.25f;

// Gives the safe area as fractions of the screen. On 1000 by 2000 pixels, an area from (0, 100) to
// (1000, 1900) becomes 0 to 1 across and 0.05 to 0.95 along the height.
Rect SafeAreaInFractions() {
    const Rect safeArea = Screen::SafeArea();
    return Rect::FromCorners(safeArea.Min() / Screen::Size(), safeArea.Max() / Screen::Size());
}

}  // namespace

PairMatchController::PairMatchController(const Wiring& wiring) : _parts(wiring) {}

void PairMatchController::OnCreate() {
    _parts.lightning.Initialize(_parts.scene);
    _parts.matchPoint.OnItemEntered.Add(this, &PairMatchController::OnPairMatchItemEnterCollisionWithMatchPoint);
    _parts.matchPoint.OnItemLeft.Add(this, &PairMatchController::OnPairMatchItemExitCollisionWithMatchPoint);
}

// What still runs from the last level is stopped before anything is reset, so that no old merge
// touches the new lists and no narrowing wall moves after it has been arranged.
void PairMatchController::PreparePairMatch(const PairMatchItemList& items) {
    StopBorderNarrowSequence(false);
    StopPairMatchItemsMerge();
    _isPairMatchActive = _isPairMatchItemDetecting = _wasEmptiedByBoosters = false;
    _lastCheckPairMatchItemsPositionTime = Time::RealNow();
    _movingPairMatchItem = _matchingPairMatchItem = nullptr;
    _waitingPairMatchItemList.clear();
    _animatingPairMatchItemList.clear();

    ArrangeAppropriateBounds();
    _parts.matchPoint.PrepareMatchPoint();

    _instantiatedPairMatchItemList = items;
    // Must precede the loop and the counts below: the loop dereferences each entry, and a null
    // would be counted as half a pair.
    Remove(_instantiatedPairMatchItemList, nullptr);
    _instantiatedPairMatchItemTypeList.clear();
    for (const PairMatchItem* item : _instantiatedPairMatchItemList)
        _instantiatedPairMatchItemTypeList.push_back(item->PairMatchItemType);
    // Whole pairs only: 61 items give 30.
    _remainingMatchStartCount = static_cast<int>(_instantiatedPairMatchItemList.size() / 2);
    _remainingMatchCompleteCount = _remainingMatchStartCount;
}

TrayLimits PairMatchController::MeasureLimits() const {
    const bool isScavenger = Controllers().SessionDataController->LevelType == LevelType::Scavenger;
    return TrayLimits::Measure(GetOrthographicCameraBounds(), SafeAreaInFractions(), GetBannerRoom(),
                               isScavenger ? std::optional(scavengerTopBorderOffset) : std::nullopt);
}

// Measures afresh instead of reading _limits, which is filled only when the level is prepared.
Rect PairMatchController::GetFloorArea() const {
    return Tray::PitWithin(MeasureLimits().border);
}

void PairMatchController::ArrangeAppropriateBounds() {
    _limits = MeasureLimits();
    Node& matchPoint = _parts.matchPoint.GetNode();
    const Vec3 position = matchPoint.Position();
    // Follows the bottom border in z alone; x and height stay as the scene set them.
    matchPoint.SetPosition({position.x, position.y, _limits.border.bottom + MatchPointOffsetZ});
    _parts.tray.Arrange(_limits.border);
}

void PairMatchController::StopPairMatch() {
    _isPairMatchActive = false;
    StopMovePairMatchItem();
    StopBorderNarrowSequence(false);
}

// Tasks go first, so that none of them starts another animation on the match point once it has
// been cleared.
void PairMatchController::DestroyPairMatch() {
    StopAllTasks();
    _parts.matchPoint.DestroyMatchPoint();
    _parts.lightning.StopStrikes();
}

void PairMatchController::OnUpdate() {
    if (!_isPairMatchActive) return;
    if (Time::RealNow() - _lastCheckPairMatchItemsPositionTime >= RescueSeconds) RescueStrayItems();
    WinIfBoostersEmptiedTray();
}

// Puts items that left the limits back at the centre. Those that are held, seated, committed or
// inside the match point's trigger are passed over, as something else is in charge of their
// position.
void PairMatchController::RescueStrayItems() {
    _lastCheckPairMatchItemsPositionTime = Time::RealNow();
    for (PairMatchItem* item : _instantiatedPairMatchItemList | std::views::reverse) {
        if (!item || !IsLoose(*item) || Contains(_waitingPairMatchItemList, item)) continue;
        if (_limits.IsOutside(item->Position())) {
            // The body is kinematic during the jump, and physics takes over again once it stands
            // in its new place.
            item->SetRigidbodyKinematicStatus(true);
            item->GetNode().SetPosition(_limits.Center());
            item->SetRigidbodyKinematicStatus(false);
        }
    }
}

// The UFO and the magnet report no match, so nothing else would end a level that they cleared.
void PairMatchController::WinIfBoostersEmptiedTray() {
    // While the countdown is on hold the flag stays set, so the check comes back on the next
    // update. Clearing it before the call below means that each emptying is reported once.
    if (!_wasEmptiedByBoosters || _parts.scene.IsCountdownOnHold()) return;
    _wasEmptiedByBoosters = false;
    _parts.scene.FinishIfTrayIsEmpty();
}

void PairMatchController::AddPairMatchItemToInstantiatedList(PairMatchItem& item) {
    AddOnce(_instantiatedPairMatchItemList, item);
}

void PairMatchController::RemovePairMatchItemFromInstantiatedList(PairMatchItem& item) {
    Remove(_instantiatedPairMatchItemList, &item);
}

// The list has one entry per item, not per kind, so a kind that began with six items is three
// times as likely to be drawn first as one with two. Items leaving play don't shorten it.
PairMatchItemTypes PairMatchController::GetRandomPairMatchItemType() {
    auto& types = _instantiatedPairMatchItemTypeList;
    if (types.empty()) return {};
    const auto drawn = types.begin() + Random::Range(0, static_cast<int>(types.size()));
    const PairMatchItemTypes type = *drawn;
    types.erase(drawn);
    return type;
}

PairMatchItem* PairMatchController::CreateFindMePairMatchItem(PairMatchItemTypes type) {
    const PairMatchItemConfig* config = Controllers().PairController->GetConfigForType(type);
    // Checked before the item is created, so an unknown kind leaves no node behind. The new item
    // isn't added to the items in play and changes no count.
    if (!config) return nullptr;
    PairMatchItem& item = PairMatchItem::Create(GetNode(), type);
    const Node& mergePoint = _parts.matchPoint.GetAppropriateMergeTransform();
    item.GetNode().SetPosition(mergePoint.Position());
    item.GetNode().SetRotation(mergePoint.Rotation());
    item.GetNode().SetLocalScale(FindMeScale);
    item.PreparePairMatchItem(config);
    return &item;
}

void PairMatchController::InvokeActionAfterGivenTime(float waitTime, Action actionToInvoke) {
    After(waitTime, [actionToInvoke = std::move(actionToInvoke)] { actionToInvoke(); });
}

void PairMatchController::LightlyBumpPairMatchItems() {
    for (PairMatchItem* item : _instantiatedPairMatchItemList) {
        // Replaces the item's velocity with a small upward one. Items in the match point's trigger
        // are spared, so a bump doesn't throw them out of it.
        if (item && !Contains(_waitingPairMatchItemList, item)) item->SetVelocity({0, Random::Range(1.0f, 2.0f), 0});
    }
}

Bounds PairMatchController::GetOrthographicCameraBounds() const {
    return CommonUtil::OrthographicBounds(_parts.measuringCamera);
}

Vec3 PairMatchController::GetLeftBorderPosition() const {
    return _parts.tray.Wall(Tray::Left).Position();
}
Vec3 PairMatchController::GetRightBorderPosition() const {
    return _parts.tray.Wall(Tray::Right).Position();
}
Vec3 PairMatchController::GetTopBorderPosition() const {
    return _parts.tray.Wall(Tray::Top).Position();
}
Vec3 PairMatchController::GetBottomBorderPosition() const {
    return _parts.tray.Wall(Tray::Bottom).Position();
}

// While a narrowing is playing, another call is ignored and its onComplete is dropped. The move
// limits close in at once, by 0.6 on each side and 1.2 in all, whereas the walls wait for the
// delay and then take 12 s. Stopping the sequence doesn't widen the limits again; the next
// PreparePairMatch measures them anew.
void PairMatchController::StartBorderNarrowSequence(float delay, Action onComplete) {
    if (_borderNarrowSequence.IsPlaying()) return;
    _limits.move.left += NarrowingDistance;
    _limits.move.right -= NarrowingDistance;

    const auto moveWall = [this](Tray::Side side, float distance) {
        return _parts.tray.Wall(side).TweenLocalMoveBy({distance, 0, 0}, NarrowingSeconds).Ease(Ease::Linear);
    };
    _borderNarrowSequence = NewSequence()
                                .Insert(delay, moveWall(Tray::Left, NarrowingDistance))
                                .Insert(delay, moveWall(Tray::Right, -NarrowingDistance));
    _borderNarrowSequence.OnComplete(std::move(onComplete));
}

}  // namespace tandix
