/*
 * Fills the tray, either from a level's description or from a saved snapshot, with items that hang
 * in the air until one delayed release lets them drop. Each preparation empties the shared list of
 * spawned items, readies the looks, then creates or fetches items. All of them pass through one
 * placing step that poses, prepares and lists them. The release and the despawning both work from
 * that list, so an item missing from it would never fall. Fresh levels draw poses from a grid or
 * at random, while tutorials and snapshots supply their own.
 */
#include "gameplay/generation/LevelGeneratorController.h"

#include <algorithm>
#include <ranges>

#include "core/ControllerManager.h"
#include "core/session/SessionDataController.h"
#include "core/util/CommonUtil.h"
#include "economy/catalogue/ItemLooks.h"
#include "economy/catalogue/PairController.h"
#include "gameplay/billboards/GadsmeController.h"
#include "gameplay/generation/KindListBuilder.h"
#include "gameplay/item/PairMatchItem.h"
#include "gameplay/level/Level.h"
#include "gameplay/match/PairMatchController.h"
#include "gameplay/scene/GamePlaySceneController.h"
#include "gameplay/stage/GameplayLayers.h"
#include "liveops/item_collect/ItemCollectEventController.h"
#include "platform/render/ParticleSystem.h"
#include "platform/runtime/Log.h"
#include "player/network/wire/PairMatchItemTypes.h"
#include "player/snapshot/Progress.h"

namespace tandix {
namespace {

constexpr float ReleaseDelay = 0.2f;

// The middle of the spawn heights: random spots and grid cells both vary by up to 1 around it, so
// items start between 3 and 5.
constexpr float SpawnHeight = 4;
// The grid covers the tray's floor, whatever its shape, but for these margins. Rows run along x, columns along z.
constexpr Vec2 GridMarginMin{1.1f, 0.2f};
constexpr Vec2 GridMarginMax{1.1f, 0.9f};

/// The kind that the item-collect event asks for, while it does.
std::optional<PairMatchItemTypes> GetKindToCollect() {
    // An empty result compares unequal to every kind, so callers can test an item against it
    // without first asking whether the event is running.
    ItemCollectEventController& event = *Controllers().ItemCollectEventController;
    if (!event.IsEventActive() || event.HasCompletedAllMilestones()) return std::nullopt;
    return event.GetCurrentRequiredItem();
}

void AttachItemCollectEffect(PairMatchItem& item) {
    const ParticleConfig sparkles{.rate = 6,
                                  .looping = true,
                                  .extents = Vec3(0.5f),
                                  .speed = {0.2f, 0.5f},
                                  .size = {0.25f, 0.45f},
                                  .spin = {-90, 90},
                                  .fadeIn = 0.3f,
                                  .colors = {Color::Hex(0xfff3a0), Color::White()},
                                  .shape = SpriteShape::Sparkle,
                                  .additive = true};
    item.GetNode().Spawn<ParticleSystem>("ItemCollectEffect", sparkles).Play();
}

// Asked once for each generated level, because the same answer must both reserve room in the kind
// list and decide whether the pair is placed at the end.
bool CanShowBillboard() {
    return !Controllers().SessionDataController->IsEventLevel && Controllers().GadsmeController->CanShowItem();
}

/// Makes the meshes of all these items at once, which is much quicker than one by one.
template <class List, class GetKind>
void PrepareLooks(const List& items, GetKind getKind) {
    // `getKind` may be a pointer to a data member, as both callers in this file pass, since the
    // ranges algorithm invokes it as a projection.
    std::vector<PairMatchItemTypes> kinds;
    std::ranges::transform(items, std::back_inserter(kinds), getKind);
    Global<ItemLooks>().Prepare(kinds);
}

}  // namespace

void LevelGeneratorController::OnStart() {
    if (!_isInitialized) InitializeVariables();
}

void LevelGeneratorController::InitializeVariables() {
    // The measuring camera's y is the tray's z.
    const Bounds view = Scene->PairMatchController->GetOrthographicCameraBounds();
    // The spots keep 1 unit from either side, 4 from the low z edge and 3 from the high one. A
    // view from (-5, -8) to (5, 8) gives x from -4 to 4 and z from -4 to 5.
    _gameArea = Rect::FromCorners({view.Min().x + 1, view.Min().y + 4}, {view.Max().x - 1, view.Max().y - 3});
    _isInitialized = true;
}

void LevelGeneratorController::InvokeActionAfterGivenTime(float waitTime, std::function<void()> actionToInvoke) {
    After(waitTime, [actionToInvoke = std::move(actionToInvoke)] {
        if (actionToInvoke) actionToInvoke();
    });
}

void LevelGeneratorController::PrepareLevelGeneration(Level& level, LevelType type) {
    if (!_isInitialized) InitializeVariables();  // the scene driver prepares its first level as it starts
    // This only forgets the handles. Items of an earlier level that should leave the tray have to
    // go through `DespawnPairMatchItems` before this, as nothing here can reach them afterwards.
    _spawnedItems.clear();
    if (level.IsTutorialLevel) {
        PlaceTutorialItems(level);
    } else {
        GenerateLevel(level, type);
    }
    ReleaseItemsSoon();
}

void LevelGeneratorController::PrepareLevelFromProgress(const Progress& progress) {
    if (!_isInitialized) InitializeVariables();
    _spawnedItems.clear();
    // Must come before the loop, because an item looks up its mesh and hull at the moment it is
    // created.
    PrepareLooks(progress.ProgressItems, &ProgressItem::PairMatchItemType);

    // The first billboard of each pair returns to where it lay; its partner is dropped in from above. A level saved
    // without billboards leaves the pair where it waits.
    const bool hasBillboard = std::ranges::find(progress.ProgressItems, PairMatchItemTypes::BillboardAds,
                                                &ProgressItem::PairMatchItemType) != progress.ProgressItems.end();
    const PairMatchItemList billboards =
        hasBillboard ? Controllers().GadsmeController->GetAdItems() : PairMatchItemList{};
    // Steps through the even indices, one for each pair. With four billboards and four saved
    // entries, the first two entries place billboards 0 and 2, and the other two only mark the
    // partners as pending, which then places 1 and 3.
    size_t nextBillboard = 0;
    bool arePartnersPending = false;
    for (const ProgressItem& saved : progress.ProgressItems) {
        if (saved.PairMatchItemType != PairMatchItemTypes::BillboardAds) {
            SpawnPairMatchItemFromProgress(saved);
        } else if (nextBillboard + 1 < billboards.size()) {
            PositionSpecialPairMatchItem(*billboards[nextBillboard], saved.ItemPosition, Euler(saved.ItemRotation));
            nextBillboard += 2;
        } else {
            arePartnersPending = true;
        }
    }
    if (arePartnersPending) {
        for (size_t i = 1; i < billboards.size(); i += 2) {
            // The partners start 20 above the usual billboard spot and 1 to its side, at (-1, 27,
            // 16), well clear of the items restored to their saved places.
            PositionSpecialPairMatchItem(*billboards[i], specialItemSpawnPosition + Vec3(-1, 20, 0),
                                         specialItemSpawnRotation);
        }
        Controllers().GadsmeController->AdItemsPlaced();
    }
    ReleaseItemsSoon();
}

void LevelGeneratorController::DespawnPairMatchItems() {
    // The list is emptied before the first item is destroyed, so code that runs during the
    // destruction finds no half-dead entries. Passing false keeps `OnItemMatched` from being
    // raised.
    for (const auto& item : std::exchange(_spawnedItems, {})) {
        if (item) item->DestroyPairMatchItem(false, 0);
    }
}

// A release still due from an earlier preparation goes ahead too: it lets go of whatever the list holds by then.
void LevelGeneratorController::ReleaseItemsSoon() {
    InvokeActionAfterGivenTime(ReleaseDelay, [this] {
        // Handles of items destroyed during the delay are null and skipped. An item that was
        // already released ignores a second call, so overlapping releases do not disturb it.
        for (PairMatchItem* item : _spawnedItems | std::views::reverse) {
            if (item) item->ReleasePairMatchItem();
        }
    });
}

void LevelGeneratorController::PlaceTutorialItems(Level& level) {
    PrepareLooks(level.TutorialItems, &PlacedItem::type);
    for (const PlacedItem& placed : level.TutorialItems) {
        const Pose pose{placed.position, Euler(placed.rotation), level.UnitCellScale};
        // Tutorial items hang under the level's own parent rather than this component's node.
        SpawnPairMatchItem(placed.type, pose, *level.TutorialItemsParentTransform);
    }
    // Kinds without a catalogue entry are skipped while spawning, so positions in this list need
    // not line up with `TutorialItems`.
    level.TutorialPairMatchItems = _spawnedItems;
}

void LevelGeneratorController::GenerateLevel(const LevelData& level, LevelType type) {
    const bool hasBillboard = CanShowBillboard();
    // Counted before the kinds are chosen, so that the builder can leave out as many sets as the
    // billboards will replace.
    const int billboardSets = hasBillboard ? Controllers().GadsmeController->GetAdItemCount() : 0;
    const KindListBuilder::Kinds kinds = KindListBuilder::PrepareVariables(level, type, billboardSets);
    Global<ItemLooks>().Prepare(kinds);

    const std::optional<PairMatchItemTypes> kindToCollect = GetKindToCollect();
    // These come on top of the level's kinds: they take no cell and are not part of `kinds`.
    if (kindToCollect) SpawnExtraCollectItems(*kindToCollect, level.UnitCellScale);

    for (int i = 0; i < std::ssize(kinds); ++i) {
        // Fills one row after another, counting from 1. With 5 columns, index 7 goes to row 2,
        // column 3. An empty kind list never gets here, so a level with no columns causes no
        // division by zero.
        const Pose pose = DrawPose(level, i / level.ColumnCount + 1, i % level.ColumnCount + 1);
        if (kinds[i] == kindToCollect) {
            SpawnItemCollectItem(kinds[i], pose);
        } else {
            SpawnPairMatchItem(kinds[i], pose, GetNode());
        }
    }
    // Once the kinds run out, each row left over says so, with the index at which it stopped.
    const int columns = std::max(level.ColumnCount, 1);
    const int kindCount = static_cast<int>(kinds.size());
    // A full grid logs nothing. With 12 kinds in 4 rows of 5, the rows at index 2 and 3 are left
    // over or partly filled, and log 12 and 15.
    for (int row = kindCount / columns; row < level.RowCount; ++row) {
        Log::Info("Spawn item count: ({0}) greater or equal to item types to spawn count: ({1})",
                  std::max(row * columns, kindCount), kindCount);
    }
    if (hasBillboard) PlaceBillboardPair(level);
}

void LevelGeneratorController::SpawnExtraCollectItems(PairMatchItemTypes kind, Vec3 scale) {
    // The more the player has collected today, the fewer come.
    const auto collectedToday = static_cast<float>(Controllers().ItemCollectEventController->GetItemsCollectedToday());
    // With nothing collected the chance is 1, so the count is 6 or 4, evenly. After 2 items it is
    // 0.5: 6 for draws up to 0.25, 4 up to 0.5, otherwise 2. From 18 items on it stays at 0.1.
    const float chance = std::max(0.1f, 1 / (0.5f * collectedToday + 1));
    const float draw = Random::Value();
    const int count = draw <= chance / 2 ? 6 : draw <= chance ? 4 : 2;
    for (int i = 0; i < count; ++i) SpawnItemCollectItem(kind, {DrawRandomSpot(), Random::Shared().Rotation(), scale});
}

void LevelGeneratorController::PlaceBillboardPair(const LevelData& level) {
    const auto billboards = Controllers().GadsmeController->GetAdItems();
    // The cell count must be positive because `DrawPose` divides by the numbers of rows and
    // columns.
    if (billboards.size() < 2 || level.CellCount() <= 0) return;
    const float side = Random::Range(0, 2) == 0 ? -1 : 1;
    PositionSpecialPairMatchItem(*billboards[0], specialItemSpawnPosition + Vec3(side, 0, 0), specialItemSpawnRotation);
    const Pose lastCell = DrawPose(level, level.RowCount, level.ColumnCount);
    // Takes only position and rotation from the cell; billboards have a fixed scale of their own.
    PositionSpecialPairMatchItem(*billboards[1], lastCell.position, lastCell.rotation);
    Controllers().GadsmeController->AdItemsPlaced();
}

Vec3 LevelGeneratorController::DrawRandomSpot() const {
    return Vec3{Random::Range(_gameArea.Min().x, _gameArea.Max().x), SpawnHeight + Random::Range(-1.0f, 1.0f),
                Random::Range(_gameArea.Min().y, _gameArea.Max().y)};
}

LevelGeneratorController::Pose LevelGeneratorController::DrawPose(const LevelData& level, int row, int column) const {
    // Row and column play no part here, so two items may be drawn to nearly the same spot.
    if (level.RandomPlacement) return {DrawRandomSpot(), Random::Shared().Rotation(), level.UnitCellScale};

    // The 1 in the middle keeps the division by `cells` below defined for y, where the extent is
    // 0.
    const Vec3 cells(level.RowCount, 1, level.ColumnCount);
    const Rect floor = Scene->PairMatchController->GetFloorArea();
    const Rect grid = Rect::FromCorners(floor.Min() + GridMarginMin, floor.Max() - GridMarginMax);
    // Aims at the middle of the cell. A grid that starts at x = -4, is 8 wide and has 4 rows puts
    // row 1 at -3 and row 4 at 3.
    const Vec3 cellCenter =
        Vec3(grid.x, SpawnHeight, grid.y) + (Vec3(row, 1, column) - 0.5f) * Vec3(grid.width, 0, grid.height) / cells;
    const Vec3 jitter{Random::Range(-0.5f, 0.5f), Random::Range(-1.0f, 1.0f), Random::Range(0.0f, 0.6f)};
    // In a sparse grid the items also roam their deep cells, or they would land in stripes.
    const float roam = std::max(grid.height / cells.z / 2 - 0.8f, 0.0f);
    // With a grid 12 deep and 4 columns, each cell is 3 deep and items roam 0.7 either way. With
    // 10 columns, half a cell is 0.6, less than the 0.8 taken off, so the roam is 0.
    return {cellCenter + jitter + Vec3(0, 0, Random::Range(-roam, roam)), Random::Shared().Rotation(),
            level.UnitCellScale};
}

PairMatchItem* LevelGeneratorController::SpawnPairMatchItem(PairMatchItemTypes kind, const Pose& pose, Node& parent) {
    // Checked before anything is created, so an unknown kind leaves neither a node nor a list
    // entry behind.
    if (!Controllers().PairController->GetConfigForType(kind)) {
        Log::Error("Pair match item config was null for item type {}", ToString(kind));
        return nullptr;
    }
    PairMatchItem& item = PairMatchItem::Create(parent, kind);
    Place(item, pose);
    return &item;
}

void LevelGeneratorController::SpawnItemCollectItem(PairMatchItemTypes kind, const Pose& pose) {
    if (PairMatchItem* item = SpawnPairMatchItem(kind, pose, GetNode())) {
        AttachItemCollectEffect(*item);
    } else {
        Log::Info("Unable to spawn pair match item of type {}", ToString(kind));
    }
}

void LevelGeneratorController::SpawnPairMatchItemFromProgress(const ProgressItem& saved) {
    const Pose pose{saved.ItemPosition, Euler(saved.ItemRotation), saved.ItemScale};
    PairMatchItem* item = SpawnPairMatchItem(saved.PairMatchItemType, pose, GetNode());
    if (!item) return;
    if (saved.IsActivated) {
        // Has to follow the spawning, because preparing an item clears this flag. The layer is set
        // here too, since picking up an item that is already activated no longer changes it.
        item->IsActivated = true;
        item->ChangePairMatchItemLayer(GameplayLayers::ActiveItems);
    }
    // The effect follows the event as it stands now, not as it stood when the snapshot was taken.
    if (saved.PairMatchItemType == GetKindToCollect()) AttachItemCollectEffect(*item);
}

void LevelGeneratorController::PositionSpecialPairMatchItem(PairMatchItem& item, Vec3 position, Quat rotation) {
    Place(item, {position, rotation, specialItemCellScale});
}

void LevelGeneratorController::Place(PairMatchItem& item, const Pose& pose) {
    item.GetNode().SetPosition(pose.position);
    item.GetNode().SetRotation(pose.rotation);
    item.GetNode().SetLocalScale(pose.scale);
    // Preparing comes after the scale is set, because the item records its current scale as the
    // one it returns to after being held.
    item.PreparePairMatchItem(Controllers().PairController->GetConfigForType(item.PairMatchItemType));
    _spawnedItems.emplace_back(item);
}

}  // namespace tandix
