#pragma once

#include <string>

#include "core/util/CommonUtil.h"
#include "gameplay/item/ItemList.h"
#include "gameplay/match/TrayLimits.h"
#include "platform/physics/Physics.h"
#include "platform/runtime/Component.h"
#include "player/network/wire/CatalogueEnums.h"

namespace tandix {

class Camera;
class GamePlaySceneController;
class LightningController;
class MatchPoint;
class PreLevelPowerUpController;
class Tray;

/// The board: the items in play and the two counts of pairs left. It lets the player drag and throw one item at a
/// time, runs the match point, and picks pairs for hints and boosters.
class PairMatchController : public Component {
public:
    /// World units added above the top wall of saga-map levels; testers tune it from the debug page.
    static inline float scavengerTopBorderOffset = 4;

    struct Wiring {
        GamePlaySceneController& scene;
        Camera& viewCamera;
        Camera& measuringCamera;
        Tray& tray;
        MatchPoint& matchPoint;
        LightningController& lightning;
        PreLevelPowerUpController& preLevelPowerUps;
    };

    /// The height of a dragged item, before its own offset.
    static constexpr float MovePosY = 1.6f;

    explicit PairMatchController(const Wiring& wiring);

    Event<> OnPairItemMoveStarted;
    Event<> OnPairItemMoveCompleted;
    Event<> OnPairItemPreviewStarted;
    Event<> OnPairItemPreviewCompleted;
    Event<> OnPairItemMatchDenied;
    /// Both merge events carry the pairs not yet fully matched, this one included.
    Event<int /*remaining*/> OnPairItemMergeStarted;
    Event<int /*remaining*/, int /*starValue*/> OnPairItemMergeCompleted;
    Event<int /*remainingStartCount*/> OnPairItemMatchStarted;
    Event<PairMatchItem*, int /*remainingCompleteCount*/, int /*remainingStartCount*/, int /*eventScore*/,
          const PairMatchItemList& /*itemsInPlay*/>
        OnPairItemMatchCompleted;

    std::string LastMatchItemName;

    // When the ray of a pick misses, a sphere is cast whose radius grows towards the sides of the screen.
    bool useSphereCast = true;
    float itemDetectSphereRadius = 0.3f;
    bool prioritizeMatching = false;  // the sphere prefers the kind that waits in the match point

    // The level

    void PreparePairMatch(const PairMatchItemList& items);
    void StartPairMatch() { _isPairMatchActive = true; }
    void StopPairMatch();
    void DestroyPairMatch();
    void ResetPairMatching() { _animatingPairMatchItemList.clear(); }
    bool IsPairMatchActive() const { return _isPairMatchActive; }

    /// Pairs not yet fully matched.
    int GetRemainingMatches() const { return _remainingMatchCompleteCount; }
    /// Pairs not yet committed to a match.
    int GetRemainingMatchCount() const { return _remainingMatchStartCount; }
    const PairMatchItemList& GetInstantiatedPairMatchItemList() const { return _instantiatedPairMatchItemList; }
    void AddPairMatchItemToInstantiatedList(PairMatchItem& item);
    void RemovePairMatchItemFromInstantiatedList(PairMatchItem& item);
    /// Takes a random entry out of the kinds that the level started with; kind 0 when none is left.
    PairMatchItemTypes GetRandomPairMatchItemType();
    /// A prepared item of that kind over the hole, or null for a kind that the catalogue lacks.
    PairMatchItem* CreateFindMePairMatchItem(PairMatchItemTypes type);
    void LightlyBumpPairMatchItems();

    // The tray

    Bounds GetOrthographicCameraBounds() const;
    /// The x and z of the floor that the heap will lie on; known before the level is prepared.
    Rect GetFloorArea() const;
    Vec3 GetLeftBorderPosition() const;
    Vec3 GetRightBorderPosition() const;
    Vec3 GetTopBorderPosition() const;
    Vec3 GetBottomBorderPosition() const;
    Vec3 GetCenterBorderPosition() const { return _limits.Center(); }
    void StartBorderNarrowSequence(float delay, Action onComplete);
    void StopBorderNarrowSequence(bool complete) { _borderNarrowSequence.Kill(complete); }

    // Dragging

    void StartMovePairMatchItem();
    void OnMovePairMatchItem(Vec3 touchDelta, Vec3 totalTouchDelta);
    void StopMovePairMatchItem();
    /// The item under the finger that is down, or null.
    PairMatchItem* DetectPairMatchItem() const;
    /// The item that a touch at this pixel would pick, or null.
    PairMatchItem* FindItemAt(Vec2 pixel) const;
    Vec3 ClampPairMatchItemMovePosition(Vec3 position, float offset) const;
    PairMatchItem* GetMovingPairMatchItem() const { return _movingPairMatchItem; }

    // The match point

    MatchPoint& GetMatchPoint() const { return _parts.matchPoint; }
    /// The item that waits in the first slot, or null.
    PairMatchItem* GetMatchingPairMatchItem() const { return _matchingPairMatchItem; }
    void OnPairMatchItemEnterCollisionWithMatchPoint(PairMatchItem& item);
    void OnPairMatchItemExitCollisionWithMatchPoint(PairMatchItem& item);
    /// Merges queue behind each other.
    void StartPairMatchItemsMerge(PairMatchItem* item1, PairMatchItem* item2, Action onPairMatchItemsMerge);
    void StopPairMatchItemsMerge();
    void DenyPairMatchItem(PairMatchItem& item);
    void ShakePairMatchItem(PairMatchItem* item, float duration, float strength, int vibrato);
    void CheckSpecialPairedObject(PairMatchItemTypes type);
    void UseClock(int seconds);
    /// In game time, so a paused level holds it back.
    void InvokeActionAfterGivenTime(float waitTime, Action actionToInvoke);

    // Hints and pickers. None of them draws an item whose pair is already committed.

    /// Flies a pair into the match point. False when it found none.
    bool StartPairMatchItemsMergeHint();
    void StartPairMatchItemsOutlineHint(Action onComplete);
    void ShowPairMatchItemsOutlineHint(PairMatchItem* item1, PairMatchItem* item2, Action onComplete);
    void HidePairMatchItemsOutlineHint(Action onComplete);

    PairMatchItem* GetPairMatchItemTwin(const PairMatchItem* item) const;
    PairMatchItem* GetPairMatchItemWithSameTypeAndExcludeGivens(const PairMatchItem* item,
                                                                const PairMatchItemList& exclude) const;
    /// A billboard only when nothing else is left.
    PairMatchItem* GetRandomPairMatchItem() const;
    PairMatchItem* GetRandomPairMatchItemExceptEvents(const PairMatchItemList& exclude = {}) const;
    PairMatchItem* GetRandomPairMatchItemExceptEventsAndBoosts(const PairMatchItemList& exclude = {}) const;
    /// Takes pairs out of play, partners side by side, without any match event. Should that empty the tray, the level
    /// is won as soon as play runs and the clock is not on hold.
    PairMatchItemList GetRandomPairMatchItemsWithTwinsAndRemoveFromList(int pairCount);
    /// The same for lightning: spares clocks and energy, and reports each pair as a completed match.
    PairMatchItemList GetRandomPairMatchItemsWithTripletsAndRemoveFromList(int pairCount);

private:
    void OnCreate() override;
    void OnFixedStep() override;
    void OnUpdate() override;
    void OnLateUpdate() override;

    TrayLimits MeasureLimits() const;
    void ArrangeAppropriateBounds();
    void RescueStrayItems();
    void WinIfBoostersEmptiedTray();

    PairMatchItem* FindItemNear(const Ray& ray, Vec2 pixel) const;
    void Throw(PairMatchItem& item);

    /// Neither held, nor seated, nor part of a committed pair.
    bool IsLoose(const PairMatchItem& item) const;
    void SeatFirstItem(PairMatchItem& item);
    void SeatSecondItem(PairMatchItem& item);
    void Refuse(PairMatchItem* item);
    void CommitPair(PairMatchItem& first, PairMatchItem& second);
    Task PairMatchItemsMerge(Handle<PairMatchItem> item1, Handle<PairMatchItem> item2, Action onPairMatchItemsMerge);
    int ScoreForSeasonalEvent(const PairMatchItem* item);

    void FlyHintedItem(PairMatchItem& item, int slot, Action onSeated);
    PairMatchItem* DrawItem(const std::function<bool(const PairMatchItem&)>& isAllowed) const;
    void TakeOutOfPlay(PairMatchItem& item);
    void RemovePair(PairMatchItem& item, PairMatchItem& twin, PairMatchItemList& removed);
    void AddEventMatches(const PairMatchItemList& pairs, bool mayShowFloater);

    Wiring _parts;
    TrayLimits _limits;
    bool _isPairMatchActive = false;
    bool _isPairMatchItemDetecting = false;
    bool _wasEmptiedByBoosters = false;
    int _remainingMatchStartCount = 0;
    int _remainingMatchCompleteCount = 0;
    double _lastCheckPairMatchItemsPositionTime = 0;  // real time

    Vec3 _targetPairMatchItemPos{0};
    Vec3 _referencePairMatchItemVelocity{0};
    Handle<PairMatchItem> _movingPairMatchItem;
    Handle<PairMatchItem> _matchingPairMatchItem;
    Handle<PairMatchItem> _outlinedItems[2];

    PairMatchItemList _instantiatedPairMatchItemList;
    PairMatchItemList _waitingPairMatchItemList;    // inside the match point's trigger
    PairMatchItemList _animatingPairMatchItemList;  // the pair being played out
    std::vector<PairMatchItemTypes> _instantiatedPairMatchItemTypeList;

    std::vector<TaskHandle> _merges;
    Sequence _borderNarrowSequence;
    mutable std::vector<RaycastHit> _detectPairMatchItemRaycastHits;  // reused by every sphere cast, at most 20
};

}  // namespace tandix
