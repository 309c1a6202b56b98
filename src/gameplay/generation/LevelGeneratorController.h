#pragma once

#include <functional>
#include <vector>

#include "core/session/LevelType.h"
#include "platform/runtime/Component.h"
#include "player/network/wire/CatalogueEnums.h"

namespace tandix {

class GamePlaySceneController;
class Level;
class PairMatchItem;
struct LevelData;
struct Progress;
struct ProgressItem;

/// Turns a level, or a snapshot, into items hanging over the tray, and lets them fall a moment later.
/// The items are children of this component's node.
class LevelGeneratorController : public Component {
public:
    using Items = std::vector<Handle<PairMatchItem>>;

    GamePlaySceneController* Scene = nullptr;
    /// A pack a tester picks on the debug page; no step of generation reads it yet.
    static inline int DEBUG_PACK = 0;

    void PrepareLevelGeneration(Level& level, LevelType type);
    void PrepareLevelFromProgress(const Progress& progress);
    /// Without match events.
    void DespawnPairMatchItems();
    void DestroyLevelGeneration() { DespawnPairMatchItems(); }

    /// In spawn order. Items that have been matched stay as empty handles.
    const Items& GetInstantiatedPairMatchItemList() const { return _spawnedItems; }

private:
    void OnStart() override;
    void InitializeVariables();
    /// In game time, so a paused level holds it back.
    void InvokeActionAfterGivenTime(float waitTime, std::function<void()> actionToInvoke);

    struct Pose {
        Vec3 position;
        Quat rotation;
        Vec3 scale;
    };

    void PlaceTutorialItems(Level& level);
    void GenerateLevel(const LevelData& level, LevelType type);
    void SpawnExtraCollectItems(PairMatchItemTypes kind, Vec3 scale);
    void PlaceBillboardPair(const LevelData& level);
    void ReleaseItemsSoon();

    Vec3 DrawRandomSpot() const;
    /// Over that cell, counted from 1, or anywhere when the level places its items at random.
    Pose DrawPose(const LevelData& level, int row, int column) const;

    /// Null for a kind that the catalogue lacks.
    PairMatchItem* SpawnPairMatchItem(PairMatchItemTypes kind, const Pose& pose, Node& parent);
    void SpawnItemCollectItem(PairMatchItemTypes kind, const Pose& pose);
    void SpawnPairMatchItemFromProgress(const ProgressItem& saved);
    void Place(PairMatchItem& item, const Pose& pose);
    void PositionSpecialPairMatchItem(PairMatchItem& item, Vec3 position, Quat rotation);

    Items _spawnedItems;
    bool _isInitialized = false;
    Rect _gameArea;  // x and z of the spots that items placed at random are drawn from, fixed when the scene starts
    Vec3 specialItemSpawnPosition{0, 7, 16};
    Quat specialItemSpawnRotation = Euler({0, 180, 0});
    Vec3 specialItemCellScale{1.75f};
};

}  // namespace tandix
