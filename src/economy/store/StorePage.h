#pragma once

#include "economy/store/StorePopupBase.h"

namespace tandix {

class StoreShelf;

/// The mini store, which opens wherever the player runs short of gold. It starts with a short list.
class StorePage : public StorePopupBase {
    void ArrangePopup() override;
    void OnStart() override;
    void OnDestroy() override;

    Handle<StoreShelf> _shelf;
};

}  // namespace tandix
