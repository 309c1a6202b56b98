/*
 * Pads a menu page by the safe-area insets plus the heights of the top bar and the tabs, and gives
 * derived pages shortcuts to the click sound and the crash log.
 */
#include "ui/menu/BaseMenuPage.h"

#include "core/audio/ButtonSound.h"
#include "platform/ui/Canvas.h"
#include "ui/menu/MenuLayout.h"
#include "ui/menu/MenuUI.h"
#include "ui/popup/PopupController.h"

namespace tandix {

BaseMenuPage::BaseMenuPage(class MenuUI& menuUI, MenuPages menuPage) : MenuPage(menuPage), MenuUI(menuUI) {
    Insets clear = Canvas::SafeInsets();
    clear.top += MenuLayout::TopBarHeight;
    clear.bottom += MenuLayout::TabBarHeight;
    EditRules().padding = clear;
}

void BaseMenuPage::PlayClickButtonAudio() {
    PlayButtonClick();
}

void BaseMenuPage::CrashlyticsLog(const std::string& message) {
    PopupController::CrashlyticsLog(message);
}

}  // namespace tandix
