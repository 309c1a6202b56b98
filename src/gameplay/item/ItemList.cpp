/*
 * Treats a vector of item handles as a set, comparing by the item each handle points to.
 */
#include "gameplay/item/ItemList.h"

#include <algorithm>

#include "gameplay/item/PairMatchItem.h"

namespace tandix {

bool Contains(const PairMatchItemList& items, const PairMatchItem* item) {
    return std::ranges::find(items, item, &Handle<PairMatchItem>::Get) != items.end();
}

void AddOnce(PairMatchItemList& items, PairMatchItem& item) {
    if (!Contains(items, &item)) items.emplace_back(item);
}

void Remove(PairMatchItemList& items, const PairMatchItem* item) {
    // Passing null removes the entries whose items have been destroyed.
    std::erase_if(items, [item](const Handle<PairMatchItem>& listed) { return listed.Get() == item; });
}

void DestroyAsMatched(PairMatchItemList& items) {
    for (; !items.empty(); items.pop_back()) {
        // Entries whose items are already gone are just dropped.
        if (PairMatchItem* item = items.back()) item->DestroyPairMatchItem(true, 0);
    }
}

}  // namespace tandix
