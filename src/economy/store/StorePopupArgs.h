#pragma once

#include <memory>

#include "economy/store/ShowStoreLocations.h"
#include "ui/popup/PopupArgs.h"

namespace tandix {

struct StorePopupArgs : PopupArgs {
    ShowStoreLocations ShowStoreLocation = ShowStoreLocations::MainMenu;
    /// The `PropertyArgs` of the time-up popup that opened the store, which comes back in place of `OnPopupClose`.
    std::shared_ptr<PopupArgs> TimeUpPopup;
};

}  // namespace tandix
