/*
 * Runs the skin screen: a 3D preview of the equipped hammer, a pager with one page per rarity, and
 * buttons to unlock a random skin or earn gold from a video. ArrangeAppropriateGroupUI refreshes
 * arrows, header, price and unlock button for the page on show, and runs on showing, page turns,
 * gold changes and both ends of a draw. An unlock goes from the button through the page's draw to
 * OnSkinDrawn, which buys, equips and charges. Equipping comes back through SkinEquipped, which
 * rebuilds the preview.
 */
#include "economy/skins/SkinUI.h"

#include <fmt/core.h>

#include "ads/rewarded/RVButton.h"
#include "core/ControllerManager.h"
#include "core/Shorthands.h"
#include "core/audio/ButtonSound.h"
#include "core/theme/Icon.h"
#include "economy/gold/GoldBarUI.h"
#include "economy/skins/HammerAnimator.h"
#include "economy/skins/SkinBinder.h"
#include "economy/skins/SkinController.h"
#include "economy/skins/SkinGroupUI.h"
#include "economy/skins/SkinItemUI.h"
#include "platform/render/Camera.h"
#include "platform/runtime/Text.h"
#include "platform/ui/Ui.h"
#include "player/record/UserController.h"

namespace tandix {
namespace {

constexpr int GoldPerVideo = 1500;
constexpr int VideoCountsAfterSeconds = 20;
constexpr int CommonSurcharge = 2000;
constexpr int RareSurcharge = 2500;
constexpr Swatch Header{Theme::Orange.light, Color::Hex(0xFF6600), Theme::Orange.dark, Theme::Orange.ink};

SkinController& Skins() {
    return *Controllers().SkinController;
}

const SkinConfig* EquippedSkin() {
    return Skins().GetAppropriateSkinConfigFromSkinType(Player().GetEquippedSkinType());
}

ButtonUi CaptionedButton(const char* caption, const Swatch& swatch, const UiList& line) {
    return Button(swatch, {Column({Label(caption, swatch.Text(38)), Row(line).Gap(10)}).Gap(-4)}).Size(450, 176);
}

}  // namespace

void SkinUI::BuildLayout() {
    FillParent();
    Add(Ground().Cover(-400));  // past the safe area, to the screen's edges
    const Ui top = Row({CloseButton().OnTap(this, &SkinUI::OnCloseButtonClicked), Spacer(),
                        View<GoldBarUI>().Size(350, 120).Bind(_goldBarUI)});
    Add(Column({top.Padding({38, 0}).FillWidth(), Spacer(), BuildPreview(), Spacer(), BuildPages(), BuildButtons()})
            .Gap(16)
            .Padding({0, 45, 0, 60})
            .Fill());
    SetVisible(false);
}

Ui SkinUI::BuildPreview() {
    const auto model = Model3D().Size(560);
    model->Frame(0.95f);
    _skinBinderPreview = model->Stage().Add<SkinBinder>(SkinBinder::Placement{.rotation = {0, 0, -20}});
    return Stack({Rays(820), model, Sparkles()});
}

Ui SkinUI::BuildPages() {
    UiList pages;
    using enum SkinRarityTypes;
    // GetCurrentPageIndex counts on this order: a page's index is its rarity's number less one.
    for (const SkinRarityTypes rarity : {Common, Rare, Legendary})
        pages.push_back(View<SkinGroupUI>(rarity).Bind(_skinGroupUIList));
    const auto pager = Pager(pages).OnChanged(this, &SkinUI::OnSelectionPageChanged).Bind(_hammerHorizontalScrollSnap);
    pager->SetDots(true);

    const Ui header = Row({
        IconButton(Icon::ArrowLeft).Named("previous").OnTap(this, [this] { TurnPage(-1); }).Bind(_previousButton),
        Panel(Header.Plate(999, 10), {Label(Header.Text(60)).Bind(_skinRarityText)}).Width(540),
        IconButton(Icon::ArrowRight).Named("next").OnTap(this, [this] { TurnPage(1); }).Bind(_nextButton),
    });
    return Column({header.Gap(36), pager}).Gap(12).FillWidth();
}

Ui SkinUI::BuildButtons() {
    const Ui price = Label(Theme::Primary.Text(58)).Bind(_unlockSkinAmountText);
    return Row({
                   CaptionedButton("Unlock Random", Theme::Primary, {Picture(Icon::Coin).Size(68), price})
                       .Named("unlock")
                       .OnTap(this, &SkinUI::OnUnlockSkinButtonClicked)
                       .Bind(_unlockSkinButton),
                   BuildVideoButton(),
               })
        .Gap(32);
}

Ui SkinUI::BuildVideoButton() {
    const Ui gain = Label(fmt::format("+{}", GoldPerVideo), Theme::Secondary.Text(58));
    const Ui face =
        Column({Label("Free Gold", Theme::Secondary.Text(38)), Row({Picture(Icon::Video).Size(72), gain}).Gap(10)})
            .Gap(-4);
    const auto button =
        View<RVButton>(Theme::Secondary, UiList{face}).Size(450, 176).Named("earn").Bind(_earnCurrencyButton);
    button->Setup({.Placement = "EarnGoldSkin",
                   .FollowsPlacementRules = false,
                   .CountsAfterSeconds = VideoCountsAfterSeconds,
                   .WaitsFromStart = false,
                   .OnRVWatched = {this, &SkinUI::OnGoldEarned}});
    return button;
}

void SkinUI::OnCreate() {
    for (const SkinGroupUI* group : _skinGroupUIList) {
        for (const Handle<SkinItemUI>& item : group->GetSkinItemUIList()) _skinItemUIList.push_back(item);
    }
    // The tiles report the equipped skin to the screen.
    Skins().SkinEquipped.Add(this, [this](SkinTypes, SkinTypes current) {
        const SkinConfig* skin = Skins().GetAppropriateSkinConfigFromSkinType(current);
        // With the screen hidden no model is built; OnEnable binds the equipped skin at the next
        // showing.
        if (IsVisible() && skin) SkinItemEquipped(*skin);
    });
    // Gold can bring the price within reach while the screen is open, so the unlock button is
    // judged again on each change.
    Player().OnGoldUpdated.Add(this, &SkinUI::ArrangeAppropriateGroupUI);
}

void SkinUI::ShowSkinUI() {
    ResetUI();
    SetSkinUIStatus(true);
}

// The gold bar keeps its place in the top row; the video button shows whether a video is ready, and waits for one
// by itself.
void SkinUI::ResetUI() {
    _earnCurrencyButton->ArrangeAppropriateUI();
}

void SkinUI::SetSkinUIStatus(bool isShown) {
    if (_gameCamera) _gameCamera->SetEnabled(!isShown);
    SetVisible(isShown);
}

void SkinUI::OnEnable() {
    if (const SkinConfig* skin = EquippedSkin()) SkinItemEquipped(*skin);
    _hammerHorizontalScrollSnap->SetPage(GetCurrentPageIndex(), false);
    // Called directly as well, because OnSelectionPageChanged ignores a page that is the same as
    // the last one.
    ArrangeAppropriateGroupUI();
}

void SkinUI::OnDisable() {
    // Left set, the flag would keep the unlock button off at the next showing.
    _unlockSkinInProgress = false;  // the draw has ended with its page
    if (_skinBinderPreview) _skinBinderPreview->DestroySkin();
}

int SkinUI::GetCurrentPageIndex() {
    const SkinConfig* skin = EquippedSkin();
    // Rare is 2, so its page is 1. Without a record the screen opens on the first page.
    return skin ? static_cast<int>(skin->SkinRarityType) - 1 : 0;
}

// Adds a surcharge once enough of that rarity is owned. A Common skin costs 1000 while at most one
// is owned and 3000 after that; the first Rare costs 3500 and later ones 6000; Legendary stays at
// 9000.
int SkinUI::CalculateAppropriateDiamondCost(const SkinRarityConfig& rarity, int ownedCount) {
    if (rarity.SkinRarityType == SkinRarityTypes::Common && ownedCount > 1) return rarity.DiamondCost + CommonSurcharge;
    if (rarity.SkinRarityType == SkinRarityTypes::Rare && ownedCount > 0) return rarity.DiamondCost + RareSurcharge;
    return rarity.DiamondCost;
}

SkinGroupUI& SkinUI::CurrentGroup() const {
    return *_skinGroupUIList.at(_hammerHorizontalScrollSnap->Page());
}

int SkinUI::CurrentPrice() const {
    const SkinGroupUI& group = CurrentGroup();
    // The rarity of each page has a record in AuthoredSkinRarities, so the pointer is not null. A
    // page for a new rarity would need one too.
    return CalculateAppropriateDiamondCost(
        *Skins().GetAppropriateSkinRarityConfigFromSkinRarityType(group.SkinRarityType),
        group.GetUnavailableSkinItemCount());
}

void SkinUI::ArrangeAppropriateGroupUI() {
    const SkinGroupUI& group = CurrentGroup();
    // The end pages switch off their outward arrow, since TurnPage does not check the range
    // itself.
    _previousButton->SetInteractable(&group != _skinGroupUIList.front());
    _nextButton->SetInteractable(&group != _skinGroupUIList.back());
    ArrangeAppropriateHeaderUI(group.SkinRarityType);
    ArrangeAppropriateUnlockSkinUI(CurrentPrice(), group.GetAvailableSkinItemCount());
}

void SkinUI::ArrangeAppropriateHeaderUI(SkinRarityTypes rarity) {
    _skinRarityText->SetText(text::ToUpper(ToString(rarity)));
}

void SkinUI::ArrangeAppropriateUnlockSkinUI(int price, int availableCount) {
    _unlockSkinAmountText->SetText(price);
    // Needs a locked skin, enough gold and no draw under way. Gold equal to the price is enough.
    _unlockSkinButton->SetInteractable(availableCount > 0 && Player().GetGold() >= price && !_unlockSkinInProgress);
}

void SkinUI::OnSelectionPageChanged(int index) {
    if (index == _currentPageIndex) return;
    _currentPageIndex = index;
    ArrangeAppropriateGroupUI();
}

void SkinUI::TurnPage(int by) {
    PlayButtonClick();
    _hammerHorizontalScrollSnap->SetPage(_hammerHorizontalScrollSnap->Page() + by);
}

void SkinUI::SkinItemEquipped(const SkinConfig& skin) {
    _skinBinderPreview->BindSkin(skin);
    // Each bind makes a new model with a new animator, so the animation has to be started again.
    // There is no animator when the skin's model name is unknown.
    if (HammerAnimator* animator = _skinBinderPreview->GetSkinAnimator())
        animator->Play(HammerAnimator::PreviewAnimation);
}

void SkinUI::UnselectAllSkinBorderImages() {
    for (SkinItemUI* item : _skinItemUIList) item->UnselectSkinBorderImage();
}

void SkinUI::OnUnlockSkinButtonClicked() {
    PlayButtonClick();
    UnlockSkin(CurrentGroup().SkinRarityType);
}

// The page on show is the one of that rarity.
void SkinUI::UnlockSkin(SkinRarityTypes rarity) {
    // Fixed here and carried to OnSkinDrawn, because buying raises the owned count. With one
    // Common owned the price is 1000, but asked again after the purchase it would be 3000.
    const int price = CurrentPrice();
    if (Player().GetGold() < price) {
        return _logController.Log(ZundLogLevels::Warning,
                                  fmt::format("Skin Insufficient Diamond -> {}", ToString(rarity)));
    }
    // Set before the refresh, so that the refresh switches the unlock button off and a second tap
    // cannot start another draw.
    _unlockSkinInProgress = true;
    ArrangeAppropriateGroupUI();
    // Clears the equipped tile's border too, so that only the hopping highlight is seen.
    UnselectAllSkinBorderImages();
    CurrentGroup().SelectRandomSkin({this, [this, price](SkinTypes skin) { OnSkinDrawn(skin, price); }});
}

void SkinUI::OnSkinDrawn(SkinTypes skin, int price) {
    // Buying comes first: equipping makes the tile redraw, and it shows its border only for a skin
    // that is owned.
    Skins().BuySkin(skin);
    Skins().EquipSkin(skin);
    Player().ConsumeGold(price, ToString(skin), "skin", "skin", ToString(skin));
    _unlockSkinInProgress = false;
    ArrangeAppropriateGroupUI();
}

void SkinUI::OnGoldEarned() {
    // The freeze is requested before AddGold changes the balance, and CollectCoin then gets the
    // same amount.
    _goldBarUI->SetGoldBarFreezeStatus(true);
    Player().AddGold(GoldPerVideo, "none");
    _goldBarUI->CollectCoin(GoldPerVideo, false);
}

void SkinUI::OnCloseButtonClicked() {
    PlayButtonClick();
    HideSkinUI();
}

}  // namespace tandix
