#pragma once

#include "liveops/cyclic/CyclicEventControllerBase.h"

namespace tandix {

/// The rotating event that rewards matching one kind of item. While it is not active it asks for no kind.
class ItemCollectEventController : public CyclicEventControllerBase {
public:
    std::string GetEventType() const override { return "collect"; }
    PairMatchItemTypes GetItemToCollect() const override { return GetCurrentRequiredItem(); }

    PairMatchItemTypes GetCurrentRequiredItem() const { return {}; }
    int GetItemsCollectedToday() const { return 0; }
};

}  // namespace tandix
