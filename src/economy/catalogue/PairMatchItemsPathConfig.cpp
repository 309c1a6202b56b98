/*
 * Finds an item kind's prefab path through an index from kind to entry position, which Initialize
 * fills and GetItemPrefabPath then reads.
 */
#include "economy/catalogue/PairMatchItemsPathConfig.h"

namespace tandix {

void PairMatchItemsPathConfig::Initialize() {
    for (size_t i = 0; i < _entries.size(); ++i) _indexByType[_entries[i].PairMatchItemType] = i;
}

std::string PairMatchItemsPathConfig::GetItemPrefabPath(PairMatchItemTypes type) const {
    const auto found = _indexByType.find(type);
    return found != _indexByType.end() ? _entries[found->second].PrefabPath : std::string();
}

}  // namespace tandix
