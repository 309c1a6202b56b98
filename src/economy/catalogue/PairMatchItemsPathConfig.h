#pragma once

#include <string>
#include <unordered_map>
#include <vector>

#include "player/network/wire/CatalogueEnums.h"

namespace tandix {

struct PairMatchItemPrefabPath {
    PairMatchItemTypes PairMatchItemType{};
    std::string PrefabPath;
};

/// The folder under which each kind's asset is filed.
class PairMatchItemsPathConfig {
public:
    /// Counts from the next Initialize, where a later entry for a kind wins.
    void AddItemPrefabPath(PairMatchItemPrefabPath entry) { _entries.push_back(std::move(entry)); }
    void Initialize();
    /// Empty for a kind without a folder.
    std::string GetItemPrefabPath(PairMatchItemTypes type) const;

private:
    std::vector<PairMatchItemPrefabPath> _entries;
    std::unordered_map<PairMatchItemTypes, size_t> _indexByType;
};

}  // namespace tandix
