/*
 * Draws one skin as either a locked panel or a tappable card with its picture, with a highlight
 * border for the equipped one. While enabled, the tile listens to SkinController and reads its
 * state again when its own skin is concerned. A tap only asks the controller to equip; the redraw
 * comes back through the event. The page's random draw switches the same border from outside.
 */
#include "economy/skins/SkinItemUI.h"

#include "core/ControllerManager.h"
#include "core/audio/ButtonSound.h"
#include "core/theme/Icon.h"
#include "economy/skins/SkinController.h"
#include "platform/ui/Ui.h"

namespace tandix {
namespace {

constexpr float TileSize = 280;
constexpr float PictureSize = 236;
constexpr PanelStyle Highlight{.radius = 54,
                               .borderColor = {Theme::Green.light, Theme::Green.base},
                               .border = 14,
                               .outlineColor = Theme::Green.ink,
                               .outline = 3};

const Swatch& RaritySwatch(SkinRarityTypes rarity) {
    if (rarity == SkinRarityTypes::Legendary) return Theme::Orange;
    return rarity == SkinRarityTypes::Rare ? Theme::Pink : Theme::Blue;
}

SkinController& Skins() {
    return *Controllers().SkinController;
}

}  // namespace

// The screen's pages are made from the catalogue, so every order they give is there.
SkinItemUI::SkinItemUI(int skinOrder)
    : SkinOrder(skinOrder), _skinConfig(*Skins().GetAppropriateSkinConfigFromSkinOrder(skinOrder)) {}

void SkinItemUI::BuildLayout() {
    SetSize(Vec2(TileSize));
    const Ui lock = Picture(Icon::Lock).Size(120).Pin(Anchor::Center);
    Add(Panel(Theme::DarkPanel, {lock}).Padding(22).Size(TileSize).Bind(_lockedTile));

    const Ui hammer =
        Picture(_skinConfig.SkinPreviewSprite).Size(PictureSize).Pin(Anchor::Center, 0, 6).Bind(_skinImage);
    Add(Tappable(Card(RaritySwatch(_skinConfig.SkinRarityType), {hammer}).Size(TileSize))
            .Named(ToString(GetSkinType()))
            .OnTap(this, &SkinItemUI::OnSkinItemButtonClicked)
            .Bind(_skinButton));
    // The negative inset lets the border reach past the tile's edge.
    Add(Panel(Highlight).Cover(-10).Bind(_skinSelectBorderImage));
}

void SkinItemUI::OnEnable() {
    Skins().SkinBought.Add(this, &SkinItemUI::OnSkinBought);
    Skins().SkinEquipped.Add(this, &SkinItemUI::OnSkinEquipped);
    // Events raised while the tile was hidden were missed, so the state is read anew here.
    InitializeSkinItemUI();
}

void SkinItemUI::OnDisable() {
    Skins().SkinBought.RemoveAll(this);
    Skins().SkinEquipped.RemoveAll(this);
}

void SkinItemUI::InitializeSkinItemUI() {
    _isSkinBought = Skins().IsSkinBought(GetSkinType());
    _isSkinEquipped = Skins().IsSkinEquipped(GetSkinType());
    ResetUI();
    ArrangeAppropriateUI();
}

void SkinItemUI::ResetUI() {
    _skinButton->SetVisible(false);
    _lockedTile->SetVisible(true);
    _skinSelectBorderImage->SetVisible(false);
}

void SkinItemUI::ArrangeAppropriateUI() {
    _skinButton->SetVisible(_isSkinBought);
    _lockedTile->SetVisible(!_isSkinBought);
    // Both are needed, because EquipSkin accepts a skin that is not owned.
    _skinSelectBorderImage->SetVisible(_isSkinBought && _isSkinEquipped);
}

void SkinItemUI::ScaleSkinImage(Action onComplete) {
    // Ends a swell still running, so that two tweens do not drive the scale at once.
    _skinImage->KillTweens(true);
    _skinImage->TweenScale(1.2f, 0.4f).Ease(Ease::Linear).Yoyo().Unscaled().OnComplete(std::move(onComplete));
}

void SkinItemUI::OnSkinBought(SkinTypes skin) {
    if (skin != GetSkinType()) return;
    InitializeSkinItemUI();
    ScaleSkinImage();
}

void SkinItemUI::OnSkinEquipped(SkinTypes previous, SkinTypes current) {
    // Going from Skin2 to Skin5, tile 2 drops its border and tile 5 gains it; the others stay as
    // they are.
    if (GetSkinType() == previous || GetSkinType() == current) InitializeSkinItemUI();
}

void SkinItemUI::OnSkinItemButtonClicked() {
    PlayButtonClick();
    // For a skin already equipped, EquipSkin would log a warning and raise its event for nothing.
    if (!Skins().IsSkinEquipped(GetSkinType())) Skins().EquipSkin(GetSkinType());
}

}  // namespace tandix
