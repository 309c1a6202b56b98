#pragma once

#include "economy/store/ShowStoreLocations.h"
#include "ui/popup/PopupArgs.h"

namespace tandix {

struct StorePopupArgs : PopupArgs {
    ShowStoreLocations ShowStoreLocation = ShowStoreLocations::MainMenu;
};

}  // namespace tandix
