/*
 * Serves the item catalogue to the rest of the game and ties packs to the server's clock and the
 * remote configuration. On start it picks the shipped or the reordered entries, and it picks once
 * more when the remote configuration arrives. The lists and indexes hold pointers into those
 * entries, so the entries must neither move nor change. Queries then filter the current list,
 * while the pack rules do the release and win arithmetic.
 */
#include "economy/catalogue/PairController.h"

#include <algorithm>
#include <set>

#include "core/ControllerManager.h"
#include "core/config/ConfigController.h"
#include "core/time/TimeController.h"
#include "economy/catalogue/ItemCatalogue.h"
#include "economy/catalogue/PackRules.h"
#include "platform/runtime/Log.h"
#include "platform/ui/Image.h"
#include "player/record/UserController.h"

namespace tandix {
namespace {

using Configs = PairController::Configs;
using Types = PairController::Types;

// Copies pointers and not entries, and keeps the order of the input.
template <class Predicate>
Configs Filtered(const Configs& configs, Predicate keep) {
    Configs kept;
    std::ranges::copy_if(configs, std::back_inserter(kept), [&](const auto* config) { return keep(*config); });
    return kept;
}

Types TypesOf(const Configs& configs) {
    Types types;
    for (const PairMatchItemConfig* config : configs) types.push_back(config->PairMatchItemType);
    return types;
}

Configs PointersTo(const std::vector<PairMatchItemConfig>& entries) {
    Configs configs;
    for (const PairMatchItemConfig& entry : entries) configs.push_back(&entry);
    return configs;
}

}  // namespace

void PairController::OnStart() {
    const ItemCatalogue& catalogue = ItemCatalogue::Shipped();
    for (const std::string& error : catalogue.Errors()) Log::Error("Item catalogue, {}", error);
    ChooseCatalogueOrder();

    for (const PairMatchItemConfig& entry : catalogue.Entries()) {
        // Uses the shipped pack even when the reordered catalogue is in force, so a kind's path
        // does not depend on the A/B switch.
        _paths.AddItemPrefabPath({entry.PairMatchItemType, "PairMatchItems/_" + ToString(entry.PairMatchPack)});
    }
    _paths.Initialize();
    // Subscribes after the first choice of order, so the catalogue is already usable while the
    // remote configuration is still on its way.
    Controllers().ConfigController->OnRemoteConfigFetched.Add(this, &PairController::OnRemoteConfigFetched);
}

void PairController::OnRemoteConfigFetched() {
    // Only the first fetch counts; later ones do not change the order again.
    Controllers().ConfigController->OnRemoteConfigFetched.RemoveAll(this);
    ChooseCatalogueOrder();
}

void PairController::ChooseCatalogueOrder() {
    const std::vector<PairMatchItemConfig>& shipped = ItemCatalogue::Shipped().Entries();
    // Asked anew on each call, as the status may differ once the remote configuration is there.
    const bool newerPacksFirst = Controllers().UserController->GetLastTwentyPacksFirstABStatus() == 1;
    if (newerPacksFirst && _reordered.empty()) {
        // Copies the entries in their file order and changes only their pack. With the switch on,
        // Pack1 therefore holds the kinds shipped in Pack57, and the pack queries below go by the
        // new numbers.
        _reordered = shipped;
        for (PairMatchItemConfig& entry : _reordered)
            entry.PairMatchPack = packs::WithNewerPacksFirst(entry.PairMatchPack);
    }
    // Both choices are existing vectors and the result is a reference, so the pointers lead into
    // the lasting list and not into a temporary copy.
    ChangePairMatchItemConfigList(PointersTo(newerPacksFirst ? _reordered : shipped));
}

// Rebuilds both indexes from the new list. References obtained earlier from
// GetPairMatchItemConfigsFromCategory do not survive this, though the entries they pointed to do.
void PairController::ChangePairMatchItemConfigList(Configs configs) {
    _configs = std::move(configs);
    _byCategory.clear();
    _byType.assign(PairMatchItemTypeCount, nullptr);
    for (const PairMatchItemConfig* config : _configs) {
        _byCategory[config->PairMatchCategory].push_back(config);
        // A later entry for the same kind replaces the earlier one. A kind outside the enum's
        // range makes at() throw.
        _byType.at(static_cast<size_t>(config->PairMatchItemType)) = config;
    }
}

// Looks up by index, so it is cheaper than the search in GetPairMatchItemConfig. Before a list has
// been set the index is empty and the answer is null.
const PairMatchItemConfig* PairController::GetConfigForType(PairMatchItemTypes type) const {
    const auto number = static_cast<size_t>(type);
    return number < _byType.size() ? _byType[number] : nullptr;
}

const PairMatchItemConfig* PairController::GetPairMatchItemConfig(PairMatchItemTypes type) const {
    const auto found = std::ranges::find(_configs, type, &PairMatchItemConfig::PairMatchItemType);
    return found != _configs.end() ? *found : nullptr;
}

Image PairController::GetPairMatchItemIconByType(PairMatchItemTypes type) const {
    const PairMatchItemConfig* config = GetPairMatchItemConfig(type);
    return config ? config->Icon() : Image();
}

Image PairController::GetPairMatchItemSagaIapIconByType(PairMatchItemTypes type) const {
    const PairMatchItemConfig* config = GetPairMatchItemConfig(type);
    return config ? config->SagaIapIcon() : Image();
}

std::string PairController::GetItemPrefabPath(PairMatchItemTypes type) const {
    return _paths.GetItemPrefabPath(type);
}

Types PairController::GetPairMatchItemTypes() const {
    return TypesOf(_configs);
}

const Configs& PairController::GetPairMatchItemConfigsFromCategory(PairMatchCategories category) const {
    // Lets the method return a reference even for a category without entries, without adding that
    // category to the map.
    static const Configs none;
    const auto found = _byCategory.find(category);
    return found != _byCategory.end() ? found->second : none;
}

Configs PairController::GetPairMatchItemConfigsByMatchTag(PairMatchTags tag) const {
    return Filtered(_configs, [tag](const PairMatchItemConfig& config) { return config.HasTag(tag); });
}

Configs PairController::GetPairMatchItemConfigsFromPack(PairMatchPacks pack) const {
    return Filtered(_configs, [pack](const PairMatchItemConfig& config) { return config.PairMatchPack == pack; });
}

Types PairController::GetPairMatchItemTypesFromPack(PairMatchPacks pack) const {
    return TypesOf(GetPairMatchItemConfigsFromPack(pack));
}

Configs PairController::GetPairMatchItemConfigsFromPackInventory() const {
    const std::vector<PairMatchPacks>& inventory = Controllers().UserController->GetPairMatchPackInventory();
    // A set makes the test for each entry quick and ignores packs that the inventory lists twice.
    const std::set<PairMatchPacks> owned(inventory.begin(), inventory.end());
    return Filtered(_configs, [&](const PairMatchItemConfig& config) { return owned.contains(config.PairMatchPack); });
}

Types PairController::GetPairMatchItemTypesFromPackInventory() const {
    return TypesOf(GetPairMatchItemConfigsFromPackInventory());
}

// Walks the inventory, so the result has its order and not the catalogue's. A kind qualifies by
// its theme or by its id: with the id Winter23 and the type Winter22, kinds of both events are
// returned.
Types PairController::GetActiveEventItems(const std::string& eventId, PairMatchItemEventType eventType) const {
    Types active;
    // Comes before the theme test, so an empty id gives nothing even when a type is passed.
    if (eventId.empty()) return active;
    for (const PairMatchItemTypes type : Controllers().UserController->GetEventItemInventory()) {
        const PairMatchItemConfig* config = GetConfigForType(type);
        if (!config) continue;
        // None must not count as a theme, or kinds whose type is None would match one another.
        const bool hasTheme = eventType != PairMatchItemEventType::None && config->EventType == eventType;
        if (hasTheme || config->EventID == eventId) active.push_back(type);
    }
    return active;
}

bool PairController::IsPackScheduleUnlocked(PairMatchPacks pack) const {
    return packs::IsReleased(pack, Controllers().TimeController->GetServerUTCTimestamp());
}

PairMatchPacks PairController::GetLastPairMatchPack() const {
    return packs::NewestReleased(Controllers().TimeController->GetServerUTCTimestamp());
}

PairMatchPacks PairController::GetNextPairMatchPack(PairMatchPacks pack) const {
    const PairMatchPacks newest = GetLastPairMatchPack();
    // Default leads to Pack1. A pack at or past the newest released gives the newest, so the
    // result can equal the argument or even lie before it.
    return pack < newest ? PairMatchPacks{static_cast<int>(pack) + 1} : newest;
}

int PairController::GetPairMatchPackLevelOffset(PairMatchPacks pack) const {
    // Reads the remote offsets on each call, so new ones take effect without any refresh here.
    return packs::WinsToEarn(pack, *Controllers().ConfigController->PackOffsetDTO);
}

}  // namespace tandix
