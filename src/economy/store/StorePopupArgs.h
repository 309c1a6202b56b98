#pragma once

#include "economy/store/ShowStoreLocations.h"
#include "ui/popup/PopupArgs.h"

namespace tandix {

/// A popup that sends the player to the store, such as the time-up popup, comes back through `OnPopupClose`.
struct StorePopupArgs : PopupArgs {
    ShowStoreLocations ShowStoreLocation = ShowStoreLocations::MainMenu;
};

}  // namespace tandix
