/*
 * Answers which skins exist, which the player owns and which one is equipped, and picks skins to
 * give as rewards. The catalogue is copied and sorted once at construction, while ownership and
 * the equipped skin live in UserController and are read afresh when asked. Buying and equipping
 * write there first and raise their event afterwards, so listeners that read back see the new
 * state.
 */
#include "economy/skins/SkinController.h"

#include <algorithm>

#include "core/ControllerManager.h"
#include "platform/runtime/Random.h"
#include "player/record/UserController.h"

namespace tandix {
namespace {

// The pointer leads into the given vector, so it holds only while that vector is neither changed
// nor destroyed. The first match wins.
template <class Record, class Key>
const Record* Find(const std::vector<Record>& records, Key Record::* field, Key key) {
    const auto found = std::ranges::find(records, key, field);
    return found == records.end() ? nullptr : &*found;
}

std::vector<SkinConfig> OfRarity(std::vector<SkinConfig> skins, SkinRarityTypes rarity) {
    std::erase_if(skins, [rarity](const SkinConfig& skin) { return skin.SkinRarityType != rarity; });
    return skins;
}

}  // namespace

SkinController::SkinController() {
    _orderSkinConfigList = _skinConfigList;
    std::ranges::sort(_orderSkinConfigList,
                      [](const SkinConfig& a, const SkinConfig& b) { return SortByOrder(a, b) < 0; });
    // Filled from the sorted list, so its back is the catalogue's last skin, which
    // GetNextSkinRewardType falls back on.
    for (const SkinConfig& skin : _orderSkinConfigList) _orderSkinTypesList.push_back(skin.SkinType);
}

int SkinController::SortByOrder(const SkinConfig& a, const SkinConfig& b) {
    return a.SkinOrder < b.SkinOrder ? -1 : a.SkinOrder > b.SkinOrder ? 1 : 0;
}

bool SkinController::IsSkinBought(SkinTypes skin) const {
    return std::ranges::count(Controllers().UserController->GetSkinInventory(), skin) > 0;
}

void SkinController::BuySkin(SkinTypes skin) {
    if (IsSkinBought(skin)) {
        _logController.Log(ZundLogLevels::Warning, "Skin Already Bought -> " + ToString(skin));
    } else {
        Controllers().UserController->AddSkinToSkinInventory(skin);
    }
    SkinBought.Raise(skin);
}

bool SkinController::IsSkinEquipped(SkinTypes skin) const {
    return Controllers().UserController->GetEquippedSkinType() == skin;
}

void SkinController::EquipSkin(SkinTypes skin) {
    // Read before the write, because the event has to name the skin that was replaced.
    const SkinTypes previous = Controllers().UserController->GetEquippedSkinType();
    if (previous == skin) {
        _logController.Log(ZundLogLevels::Warning, "Skin Already Equipped -> " + ToString(skin));
    } else {
        Controllers().UserController->SetEquippedSkinType(skin);
    }
    SkinEquipped.Raise(previous, skin);
}

std::vector<SkinConfig> SkinController::UnownedSkins() const {
    std::vector<SkinConfig> skins = _orderSkinConfigList;
    // Erasing keeps the catalogue order, which the binary search in GetNextSkinRewardType relies
    // on.
    std::erase_if(skins, [this](const SkinConfig& skin) { return IsSkinBought(skin.SkinType); });
    return skins;
}

SkinTypes SkinController::GetNextSkinRewardType(SkinTypes current) const {
    const std::vector<SkinConfig> unowned = UnownedSkins();
    const SkinConfig* config = GetAppropriateSkinConfigFromSkinType(current);
    // The tests run in this order because config may be null and back() needs a non-empty list.
    // With 3, 7 and 12 unowned, 7 gives 12, while 12 has nothing after it, so the search restarts
    // from the catalogue's first order and gives 3.
    const bool wraps = !config || unowned.empty() || config->SkinOrder >= unowned.back().SkinOrder;
    const int threshold = wraps ? _orderSkinConfigList.front().SkinOrder : config->SkinOrder;
    const auto next = std::ranges::upper_bound(unowned, threshold, {}, &SkinConfig::SkinOrder);
    return next == unowned.end() ? _orderSkinTypesList.back() : next->SkinType;
}

SkinTypes SkinController::GetRandomSkinRewardType() const {
    std::vector<SkinConfig> candidates = OfRarity(UnownedSkins(), SkinRarityTypes::Common);
    if (candidates.empty()) candidates = OfRarity(UnownedSkins(), SkinRarityTypes::Rare);
    // The last resort draws from the whole catalogue, which has rare skins, so the list is not
    // empty when at() indexes it.
    if (candidates.empty()) candidates = OfRarity(_orderSkinConfigList, SkinRarityTypes::Rare);
    return candidates.at(Random::Range(0, static_cast<int>(candidates.size()))).SkinType;
}

const SkinConfig* SkinController::GetAppropriateSkinConfigFromSkinType(SkinTypes skin) const {
    return Find(_skinConfigList, &SkinConfig::SkinType, skin);
}

const SkinConfig* SkinController::GetAppropriateSkinConfigFromSkinOrder(int order) const {
    return Find(_skinConfigList, &SkinConfig::SkinOrder, order);
}

const SkinRarityConfig* SkinController::GetAppropriateSkinRarityConfigFromSkinRarityType(SkinRarityTypes rarity) const {
    return Find(_skinRarityConfigList, &SkinRarityConfig::SkinRarityType, rarity);
}

}  // namespace tandix
