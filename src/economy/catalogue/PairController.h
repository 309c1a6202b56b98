#pragma once

#include <map>
#include <string>
#include <vector>

#include "economy/catalogue/PairMatchItemConfig.h"
#include "economy/catalogue/PairMatchItemsPathConfig.h"
#include "platform/runtime/Component.h"

namespace tandix {

/// The catalogue of item kinds, and the calendar by which packs of new kinds are released and earned.
/// Lists are in catalogue order. An entry that was handed out stays valid for as long as the controller lives.
class PairController : public Component {
public:
    using Configs = std::vector<const PairMatchItemConfig*>;
    using Types = std::vector<PairMatchItemTypes>;

    /// The pack the debug page unlocks up to.
    static inline int TargetPackSROptions = 0;

    // Null, or an empty picture or text, for a kind without an entry. Of two entries for one kind, GetConfigForType
    // gives the later and the others use the earlier.
    const PairMatchItemConfig* GetConfigForType(PairMatchItemTypes type) const;
    const PairMatchItemConfig* GetPairMatchItemConfig(PairMatchItemTypes type) const;
    Image GetPairMatchItemIconByType(PairMatchItemTypes type) const;
    Image GetPairMatchItemSagaIapIconByType(PairMatchItemTypes type) const;
    std::string GetItemPrefabPath(PairMatchItemTypes type) const;

    const Configs& GetPairMatchItemConfigs() const { return _configs; }
    Types GetPairMatchItemTypes() const;
    const Configs& GetPairMatchItemConfigsFromCategory(PairMatchCategories category) const;
    Configs GetPairMatchItemConfigsByMatchTag(PairMatchTags tag) const;
    Configs GetPairMatchItemConfigsFromPack(PairMatchPacks pack) const;
    Types GetPairMatchItemTypesFromPack(PairMatchPacks pack) const;
    Configs GetPairMatchItemConfigsFromPackInventory() const;
    Types GetPairMatchItemTypesFromPackInventory() const;
    /// The player's event kinds that have this event id or, unless it is None, this type. None at all for an empty id.
    Types GetActiveEventItems(const std::string& eventId,
                              PairMatchItemEventType eventType = PairMatchItemEventType::None) const;

    /// Whether the pack has been released by the server's clock.
    bool IsPackScheduleUnlocked(PairMatchPacks pack) const;
    /// The newest released pack.
    PairMatchPacks GetLastPairMatchPack() const;
    /// The pack to earn after this one; never beyond the newest released.
    PairMatchPacks GetNextPairMatchPack(PairMatchPacks pack) const;
    /// The wins needed to earn the pack.
    int GetPairMatchPackLevelOffset(PairMatchPacks pack) const;

    /// The entries must outlive the controller.
    void ChangePairMatchItemConfigList(Configs configs);

protected:
    void OnStart() override;

private:
    void OnRemoteConfigFetched();
    /// Follows the A/B switch that lets a block of newer packs be earned first.
    void ChooseCatalogueOrder();

    Configs _configs;
    std::map<PairMatchCategories, Configs> _byCategory;
    Configs _byType;
    std::vector<PairMatchItemConfig> _reordered;  // built at most once, since items in play point into it
    PairMatchItemsPathConfig _paths;
};

}  // namespace tandix
