/*
 * Puts the hammer button in the menu: a tap plays the click sound and opens the screen whose
 * handle was given at construction.
 */
#include "economy/skins/SkinBarUI.h"

#include "core/audio/ButtonSound.h"
#include "core/theme/Icon.h"
#include "economy/skins/SkinUI.h"

namespace tandix {

SkinBarUI::SkinBarUI(Handle<SkinUI> skinUI) : SideButton(Icon::Hammer, "Skins"), _skinUI(std::move(skinUI)) {}

void SkinBarUI::OnCreate() {
    SetWidgetName("skins");
    SetOnTap({this, &SkinBarUI::OnSkinButtonClicked});
}

void SkinBarUI::OnSkinButtonClicked() {
    PlayButtonClick();
    _skinUI->ShowSkinUI();
}

}  // namespace tandix
