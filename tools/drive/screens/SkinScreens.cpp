/*
 * Shows the skin bar and the skin screen over a level, on a canvas built for them. The samples
 * share one helper and differ in whether the screen is opened and which skins the player owns by
 * then.
 */
#include "core/ControllerManager.h"
#include "drive/Level.h"
#include "drive/Screens.h"
#include "economy/skins/SkinBarUI.h"
#include "economy/skins/SkinController.h"
#include "economy/skins/SkinUI.h"
#include "gameplay/scene/GamePlaySceneController.h"
#include "platform/render/Camera.h"
#include "platform/runtime/Scenes.h"
#include "platform/ui/Ui.h"

namespace tandix {
namespace {

/// No scene holds the skin screen, so this adds it and its button to the level.
SkinUI& AddSkinScreen() {
    Widget& area = Canvas::Create(Scenes::Root(), CanvasLayer::Popups - 1)->SafeArea();
    // Created before the bar, which takes a pointer to it, though it joins the canvas after the
    // bar.
    const auto screen = View<SkinUI>(FindLevel()->GameCamera);
    area.Add(View<SkinBarUI>(screen.Get()).At(Anchor::Left, 24));
    return *area.Add(screen);
}

const Screens SkinScreens{
    {"SkinBarUI", Stage::Level, [](Driver&) { AddSkinScreen(); }},
    {"SkinUI", Stage::Level, [](Driver&) { AddSkinScreen().ShowSkinUI(); }},
    {"SkinUILegendary", Stage::Level,
     [](Driver&) {
         using enum SkinTypes;
         // Skin13 is among the skins bought, so it is owned before the next line equips it.
         for (const SkinTypes skin : {Skin13, Skin14, Skin16, Skin18}) Controllers().SkinController->BuySkin(skin);
         Controllers().SkinController->EquipSkin(Skin13);
         AddSkinScreen().ShowSkinUI();
     }},
};

}  // namespace
}  // namespace tandix
