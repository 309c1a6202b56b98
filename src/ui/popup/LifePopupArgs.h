/*
 * Tells the life popup which place asked for it, the main menu unless set, and hands it the menu.
 */
#pragma once

#include <cstdint>

#include "ui/popup/PopupArgs.h"

namespace tandix {

class MenuUI;

enum class ShowLifePopupLocations : std::uint8_t { MainMenu, StartGame, InGame, EndGame, EndPage };

struct LifePopupArgs : PopupArgs {
    ShowLifePopupLocations ShowLifePopupLocation = ShowLifePopupLocations::MainMenu;
    Handle<class MenuUI> MenuUI;  // none outside the menu
};

}  // namespace tandix
