#pragma once

#include <vector>

#include "platform/runtime/Object.h"

namespace tandix {

class PairMatchItem;

/// An entry turns null when its item is destroyed.
using PairMatchItemList = std::vector<Handle<PairMatchItem>>;

bool Contains(const PairMatchItemList& items, const PairMatchItem* item);
void AddOnce(PairMatchItemList& items, PairMatchItem& item);
void Remove(PairMatchItemList& items, const PairMatchItem* item);
/// Destroys the items as matched, last first, and empties the list.
void DestroyAsMatched(PairMatchItemList& items);

}  // namespace tandix
