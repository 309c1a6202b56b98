#pragma once

#include <vector>

#include "platform/runtime/Object.h"

namespace tandix {

class PairMatchItem;

/// An entry turns null when its item is destroyed.
using PairMatchItemList = std::vector<Handle<PairMatchItem>>;

}  // namespace tandix
