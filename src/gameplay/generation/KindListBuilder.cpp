/*
 * Decides which item kinds a level holds and returns the shuffled list of single items. Until the
 * last step each entry of the working list stands for a whole set, not for one item. Sources are
 * drawn on in a fixed order, so earlier ones have first claim on the places and later ones only
 * fill what is left. The list is then cut to the grid, partly doubled, shortened by the billboard
 * sets and finally multiplied into items.
 */
#include "gameplay/generation/KindListBuilder.h"

#include <algorithm>

#include "core/ControllerManager.h"
#include "core/config/ConfigController.h"
#include "core/session/SessionDataController.h"
#include "core/util/CommonUtil.h"
#include "economy/catalogue/PairController.h"
#include "liveops/saga_map/SagaMapEventController.h"
#include "liveops/seasonal/SeasonalEventController.h"
#include "platform/runtime/Log.h"
#include "platform/runtime/Saturating.h"
#include "player/network/wire/PairMatchItemTypes.h"
#include "player/record/DifficultyHelperDTO.h"
#include "player/record/UserController.h"

namespace tandix {
namespace {

using Kind = PairMatchItemTypes;

// TakeFrom filters these out of every pool. Saga, scripted and scavenger kinds are added directly
// and do not pass this list.
constexpr Kind BlockedKinds[] = {
    Kind::Pen,    Kind::Pencil,  Kind::TextL,        Kind::Lipstick, Kind::Nut,        Kind::Number1,
    Kind::Mike,   Kind::TextY,   Kind::Kiwi,         Kind::Grape,    Kind::Fork,       Kind::TextV,
    Kind::TextJ,  Kind::Bone,    Kind::Driver,       Kind::Spoon,    Kind::Broom,      Kind::Salt,
    Kind::Top,    Kind::Number7, Kind::QuestionMark, Kind::Key,      Kind::Tambourine, Kind::Candy,
    Kind::Magnet, Kind::Carrot,  Kind::Ring2,        Kind::TextT,    Kind::Monitor,    Kind::TextF,
};

template <class List, class Value>
bool Contains(const List& list, const Value& value) {
    return std::ranges::find(list, value) != std::ranges::end(list);
}

int DrawInclusive(int min, int max) {
    // The upper end of Range is exclusive, hence the added one: 2 and 4 become Range(2, 5) and
    // give 2, 3 or 4. The saturating sum keeps the largest int from overflowing.
    return Random::Range(min, SaturatingAdd(max, 1));
}

const PairController& Catalogue() {
    return *Controllers().PairController;
}

bool OwnsPack(PairMatchPacks pack) {
    return Contains(Controllers().UserController->GetPairMatchPackInventory(), pack);
}

}  // namespace

KindListBuilder::Kinds KindListBuilder::PrepareVariables(const LevelData& level, LevelType type, int billboardSets) {
    KindListBuilder builder(level, type);
    if (type == LevelType::Normal) {
        builder.ReduceForHelperTier();
        builder.AddSagaItems();
        builder.AddSeasonalEventItems();
        builder.AddScriptedItems();
        builder.AddNewestPack();
    } else if (type == LevelType::Scavenger) {
        builder.AddScavengerItems();
    }
    builder.AddTaggedItems();
    builder.FillFromCategories();

    builder.CutToGrid();
    // Doubling comes after the cut, so it works on sets that really fit; scavenger levels keep
    // exactly the sets they listed.
    if (type != LevelType::Scavenger) builder.DoubleSomeKinds();
    builder.DropSets(billboardSets);
    return builder.Multiply();
}

// The wanted number counts sets: 80 cells with 2 items per kind give 40. An item count of zero or
// less gives 0 instead of a division by zero.
KindListBuilder::KindListBuilder(const LevelData& level, LevelType type)
    : _level(level), _type(type), _wanted(level.ItemCount > 0 ? level.CellCount() / level.ItemCount : 0) {
    SagaMapEventController& saga = *Controllers().SagaMapEventController;
    // The saga kind is set only while the event runs with milestones left, outside tutorial and
    // event levels. Otherwise it stays empty, and the later checks against it have no effect.
    if (saga.IsEventActive() && !saga.HasCompletedAllMilestones() && !level.IsTutorialLevel &&
        !Controllers().SessionDataController->IsEventLevel) {
        _sagaKind = saga.GetItemToCollect();
    }
}

// The pools, in the order they are drawn on

void KindListBuilder::ReduceForHelperTier() {
    const DifficultyHelperDTO& helper = *Controllers().ConfigController->DifficultyHelperConfig;
    const int tier = Controllers().UserController->GetHelperTier();
    // Tiers count from 1 while the table counts from 0; a tier outside the table leaves the wanted
    // number alone.
    if (!helper.helperEnabled || tier < 1 || tier > std::ssize(helper.helperReduction)) return;
    // A reduction of 25 gives a share of 0.75, so 40 wanted sets become 30. Rounding up keeps a
    // small level from losing its last set to a fraction.
    const float share = static_cast<float>(helper.helperReduction[tier - 1]) / -100 + 1;
    _wanted = CeilToInt(share * static_cast<float>(_wanted));
}

void KindListBuilder::AddSagaItems() {
    if (!_sagaKind) return;
    SagaMapEventController& saga = *Controllers().SagaMapEventController;
    const int count = DrawInclusive(saga.GetMinItemSpawnAmount(), saga.GetMaxItemSpawnAmount());
    // The kind is repeated on purpose, one entry for each set. The lower bound matters because a
    // negative count would turn into a huge unsigned one.
    _kinds.insert(_kinds.end(), std::max(0, std::min(count, _level.CellCount())), *_sagaKind);
}

// The catalogue marks an event kind with its theme, while a run's id is new digits every week: the kinds that the
// run's own tiers give belong to it as well.
void KindListBuilder::AddSeasonalEventItems() {
    const SeasonalEventController& event = *Controllers().SeasonalEventController;
    Kinds pool = Catalogue().GetActiveEventItems(event.GetCurrentEventID());
    const std::vector<Kind>& inventory = Controllers().UserController->GetEventItemInventory();
    for (const Kind kind : event.GetEventItems()) {
        // A tier kind counts only if the player owns it, and the second test keeps it from
        // entering the pool twice.
        if (Contains(inventory, kind) && !Contains(pool, kind)) pool.push_back(kind);
    }
    TakeFrom(std::move(pool));
}

void KindListBuilder::AddScriptedItems() {
    for (const Kind kind : _level.ScriptedItems) {
        // There is no test for kinds already listed, so a kind scripted twice gets two sets. Kinds
        // unknown to the catalogue are skipped.
        if (!IsFull() && kind != _sagaKind && Catalogue().GetConfigForType(kind)) _kinds.push_back(kind);
    }
}

void KindListBuilder::AddNewestPack() {
    const PairMatchPacks pack = Controllers().UserController->GetLastEarnedPairMatchPack();
    // Default and anything below it add nothing. A newer pack is offered without a percentage,
    // ahead of the tags and categories.
    if (pack > PairMatchPacks::Default) TakeFrom(Catalogue().GetPairMatchItemTypesFromPack(pack));
}

void KindListBuilder::AddScavengerItems() {
    for (const Kind kind : _level.GoalItems) Log::Info("Scavenger: adding goal item {} to be spawned", ToString(kind));
    for (const Kind kind : _level.ScriptedItems) {
        Log::Info("Scavenger: adding scripted item {} to be spawned", ToString(kind));
    }
    // The level's lists go in whole, without filter, shuffle or fullness check; only CutToGrid
    // limits them.
    for (const Kinds* list : {&_level.GoalItems, &_level.ItemsToAvoid, &_level.ScriptedItems}) {
        _kinds.insert(_kinds.end(), list->begin(), list->end());
    }
}

void KindListBuilder::AddTaggedItems() {
    for (size_t i = 0; i < _level.PairMatchTags.size(); ++i) {
        Kinds pool;
        for (const auto* config : Catalogue().GetPairMatchItemConfigsByMatchTag(_level.PairMatchTags[i])) {
            const PairMatchPacks pack = config->PairMatchPack;
            const bool isReleased = pack != PairMatchPacks::None && Catalogue().IsPackScheduleUnlocked(pack);
            // A pack must be released in every level type, but the player has to own it only in
            // normal levels.
            if (isReleased && (_type != LevelType::Normal || OwnsPack(pack))) pool.push_back(config->PairMatchItemType);
        }
        // A tag without a percentage of its own may fill up to the whole wanted number.
        TakeFrom(std::move(pool), PercentOfLevel(i < _level.tagsPercent.size() ? _level.tagsPercent[i] : 100));
    }
}

void KindListBuilder::FillFromCategories() {
    // The main category comes first, then the secondary one, each up to its percentage. Whatever
    // is still free goes to the player's own kinds without such a share.
    if (!IsFull()) TakeFrom(CategoryPool(_level.PairMatchCategory), PercentOfLevel(_level.mainCategoryPercent));
    if (!IsFull()) {
        TakeFrom(CategoryPool(_level.SecondaryPairMatchCategory), PercentOfLevel(_level.secondaryCategoryPercent));
    }
    if (!IsFull()) TakeFrom(OwnedKindsNotYetListed());
}

// From kinds to items

void KindListBuilder::CutToGrid() {
    // Cutting sets from the end leaves no item without its partner, and spares the goals, which were listed first.
    const int capacity = std::max(0, _level.CellCount() / std::max(1, _level.ItemCount));
    // The capacity comes from the grid itself and not from the wanted number, which the helper
    // tier may have lowered.
    if (std::ssize(_kinds) > capacity) _kinds.resize(capacity);
}

void KindListBuilder::DoubleSomeKinds() {
    if (_level.DupsMax < 1) return;
    const int size = static_cast<int>(_kinds.size());
    const int doubled = DrawInclusive(_level.DupsMin, _level.DupsMax);
    // At least one kind must remain to copy from, so a draw as large as the list changes nothing.
    if (doubled < 1 || doubled >= size) return;
    const int kept = size - doubled;
    // The number of sets stays the same: with 10 entries and 3 doubled, entries 7 to 9 are
    // overwritten by random picks from 0 to 6. Two picks may hit the same kind, which then has
    // three sets.
    for (int i = kept; i < size; ++i) _kinds[i] = _kinds[Random::Range(0, kept)];
}

void KindListBuilder::DropSets(int count) {
    // Each round removes the first entry of the kind that stands last, so a doubled kind goes as a
    // whole before another is touched. From A, B, C, B two rounds leave A, C.
    for (int i = 0; i < count && !_kinds.empty(); ++i) _kinds.erase(std::ranges::find(_kinds, _kinds.back()));
}

KindListBuilder::Kinds KindListBuilder::Multiply() const {
    Kinds items;
    // Multiplying last lets all earlier steps add and remove complete sets: 40 entries at 2 items
    // each give 80 items. An item count below 1 still yields one item per entry.
    for (const Kind kind : _kinds) items.insert(items.end(), std::max(1, _level.ItemCount), kind);
    CommonUtil::ShuffleList(items);
    return items;
}

// Pools

KindListBuilder::Kinds KindListBuilder::CategoryPool(PairMatchCategories category) const {
    if (category == PairMatchCategories::Random) return OwnedKindsNotYetListed();
    Kinds pool;
    for (const auto* config : Catalogue().GetPairMatchItemConfigsFromCategory(category)) {
        // Only the pack's release is tested here, not ownership, so a category can bring kinds the
        // player does not own yet.
        if (Catalogue().IsPackScheduleUnlocked(config->PairMatchPack)) pool.push_back(config->PairMatchItemType);
    }
    return pool;
}

KindListBuilder::Kinds KindListBuilder::OwnedKindsNotYetListed() const {
    Kinds pool;
    const auto add = [&](Kind kind) {
        // A kind may come from both an owned pack and the event inventory; this test lets it in
        // once.
        if (!IsListed(kind) && !Contains(pool, kind)) pool.push_back(kind);
    };
    for (const auto* config : Catalogue().GetPairMatchItemConfigs()) {
        if (OwnsPack(config->PairMatchPack)) add(config->PairMatchItemType);
    }
    for (const Kind kind : Controllers().UserController->GetEventItemInventory()) add(kind);
    return pool;
}

void KindListBuilder::RemoveABItemsFromList(Kinds& pool) {
    std::erase_if(pool, [](Kind kind) { return Contains(BlockedKinds, kind); });
}

void KindListBuilder::TakeFrom(Kinds pool, int limit) {
    // Blocked kinds and the saga kind are removed before the limit applies, so they use up none of
    // it. The pool is a copy, which leaves the caller's list untouched.
    RemoveABItemsFromList(pool);
    if (_sagaKind) std::erase(pool, *_sagaKind);
    CommonUtil::ShuffleList(pool);
    // The limit counts candidates looked at, not kinds added: with a limit of 3 and one of the
    // first three already listed, two are added.
    for (int i = 0; i < limit && i < std::ssize(pool) && !IsFull(); ++i) {
        if (!IsListed(pool[i])) _kinds.push_back(pool[i]);
    }
}

int KindListBuilder::PercentOfLevel(int percent) const {
    // The share is taken of the wanted number after any helper reduction: 40 percent of 30 is 12.
    // A negative percentage counts as 0.
    return RoundToInt(static_cast<float>(std::max(0, percent)) / 100 * static_cast<float>(_wanted));
}

bool KindListBuilder::IsListed(PairMatchItemTypes kind) const {
    return Contains(_kinds, kind);
}

}  // namespace tandix
