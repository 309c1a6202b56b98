#pragma once

#include "player/network/wire/ProductTypes.h"

namespace tandix {

/// What store tiles need of the screen that they are on.
class StoreHost {
public:
    virtual ~StoreHost() = default;

    /// A purchase button was pressed.
    virtual void Buy(ProductTypes productType) = 0;
    /// While it shows, the screen takes no input.
    virtual void SetPreloader(bool shown) = 0;
    virtual void ShowNoInternet() = 0;
    // Around a grant of gold that may or may not come.
    virtual void FreezeGoldBar() {}
    virtual void ReleaseGoldBar() {}
};

}  // namespace tandix
