#pragma once

#include <limits>
#include <optional>
#include <vector>

#include "core/session/LevelType.h"
#include "level_ui/LevelData.h"

namespace tandix {

/// Decides which kinds of item a level holds, by drawing on a fixed sequence of pools until the level is full.
class KindListBuilder {
public:
    using Kinds = std::vector<PairMatchItemTypes>;

    /// One entry for each item, shuffled, in whole sets and never more than the grid has cells.
    /// `billboardSets` sets are left out to make room for billboards.
    static Kinds PrepareVariables(const LevelData& level, LevelType type, int billboardSets);

    /// Removes the kinds that are too thin or too small to be found in a heap.
    static void RemoveABItemsFromList(Kinds& pool);

private:
    static constexpr int NoLimit = std::numeric_limits<int>::max();

    KindListBuilder(const LevelData& level, LevelType type);

    void ReduceForHelperTier();
    void AddSagaItems();
    void AddSeasonalEventItems();
    void AddScriptedItems();
    void AddNewestPack();
    void AddScavengerItems();
    void AddTaggedItems();
    void FillFromCategories();

    void CutToGrid();
    void DoubleSomeKinds();
    void DropSets(int count);
    Kinds Multiply() const;

    Kinds CategoryPool(PairMatchCategories category) const;
    Kinds OwnedKindsNotYetListed() const;
    /// Filters and shuffles the pool, then adds the new kinds among its first `limit` entries.
    void TakeFrom(Kinds pool, int limit = NoLimit);
    int PercentOfLevel(int percent) const;
    bool IsFull() const { return std::ssize(_kinds) >= _wanted; }
    bool IsListed(PairMatchItemTypes kind) const;

    const LevelData& _level;
    LevelType _type;
    int _wanted = 0;                              // sets
    std::optional<PairMatchItemTypes> _sagaKind;  // while the saga map asks for it, it comes from no pool
    Kinds _kinds;                                 // one entry for each set
};

}  // namespace tandix
