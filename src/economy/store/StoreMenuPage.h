/*
 * Registers itself with the menu as its StoreMenu page, does nothing on show or hide, and leaves
 * scrolling free.
 */
#pragma once

#include "ui/menu/BaseMenuPage.h"

namespace tandix {

class StoreMenuPage : public BaseMenuPage {
public:
    explicit StoreMenuPage(class MenuUI& menuUI) : BaseMenuPage(menuUI, MenuPages::StoreMenu) {}

    void ShowPage() override {}
    void HidePage() override {}
    bool IsScrollRestricted() const override { return false; }
};

}  // namespace tandix
