/*
 * Runs a bonus round in which the player opens chests with a limited number of hammers.
 * ShowBonusUI resets the counters, builds the widgets and then deals the prizes, in that order,
 * because dealing and hammer counting go through the handle lists that building fills. An opened
 * chest reports its prize through one of the three opened methods, which credit it and then call
 * OnBonusItemOpened. That step takes a hammer, offers a refill or ends the round. The decline
 * button leads to HideBonusUI, which runs the stored callback.
 */
#include "level_ui/bonus/BonusUI.h"

#include <algorithm>

#include "ads/rewarded/RVButton.h"
#include "core/ControllerManager.h"
#include "core/audio/ButtonSound.h"
#include "core/theme/Icon.h"
#include "core/util/CommonUtil.h"
#include "economy/skins/SkinController.h"
#include "level_ui/bonus/BonusItemUI.h"
#include "level_ui/common/Pieces.h"
#include "player/record/UserController.h"

namespace tandix {
namespace {

// Eight gold amounts plus one skin make nine chests, so ChestCount follows the array: adding an
// amount here adds a chest to the grid as well.
constexpr std::array GoldBonusAmounts{250, 250, 250, 500, 500, 500, 750, 1500};
constexpr int ChestCount = GoldBonusAmounts.size() + 1;

}  // namespace

void BonusUI::ShowBonusUI(Action onBonusUIClosed) {
    SetVisible(false);  // ends an earlier showing
    SetVisible(true);
    _bonusUIClosed = std::move(onBonusUIClosed);
    _openedBonusItemAmount = 0;
    Controllers().UserController->ResetCollectedBonusCount();

    const SkinController& skins = *Controllers().SkinController;
    const SkinConfig& skin = *skins.GetAppropriateSkinConfigFromSkinType(skins.GetRandomSkinRewardType());
    BuildScreen(skin);
    PlaceRewards(skin);
    SetCurrentSmashAmount(HammerCount);
    SetAlpha(0);
    TweenAlpha(1, 0.2f);
}

void BonusUI::HideBonusUI() {
    SetVisible(false);
    // The callback is moved out of the member before it runs, so it cannot run twice for one
    // showing, and it may itself call ShowBonusUI without its new callback being wiped.
    std::exchange(_bonusUIClosed, {})();
}

void BonusUI::OnDisable() {
    Clear();
    // Bind appends to these lists. Left uncleared, a second showing would hold 18 chest handles,
    // and PlaceRewards would fill the nine old ones.
    _bonusItemUIList.clear();
    _hammerImageList.clear();
}

void BonusUI::BuildScreen(const SkinConfig& skin) {
    const Ui chests = Grid(3).Gap(20).Width(880);
    for (int i = 0; i < ChestCount; ++i) chests.With(View<BonusItemUI>(*this).Bind(_bonusItemUIList));

    const UiList prize = {
        Picture(skin.SkinPreviewSprite).Size(170).Bob().Bind(_skinPreview),
        Picture(Icon::CheckGreen).Size(170).Hidden().Bind(_skinCheckbox),
        Label("Best prize", Theme::Orange.Text(58)),
    };
    Add(Ground());
    Add(Column({Label("Hammer Bonus", Theme::Huge.Sized(104)), Card(Theme::Orange, prize).Horizontal().Gap(24), chests,
                BuildControls()})
            .Gap(32)
            .Padding({0, 40, 0, 120}));
}

Ui BonusUI::BuildControls() {
    const Ui hammers = Row().Gap(16).Height(150);
    for (int i = 0; i < HammerCount; ++i) hammers.With(Picture(Icon::Hammer).Size(150).Bind(_hammerImageList));
    const auto moreHammers = View<RVButton>("+3 Hammers", Theme::Primary)
                                 .Size(600, 156)
                                 .Hidden()
                                 .Named("more-hammers")
                                 .Bind(_hammerGetMoreWithAdButton);
    moreHammers->Setup({.Placement = "GetHammer",
                        .FollowsPlacementRules = false,
                        .CountsAfterSeconds = 20,
                        .WaitsFromStart = false,
                        .OnRVWatched = {this, &BonusUI::Refill}});
    // The fixed height keeps this area the same size while the hammer row, the video button and
    // the decline button take turns in it.
    return Column({
                      Column({hammers, Label("Tap a chest to smash it!", Theme::Light)}).Bind(_bottomPanel),
                      moreHammers,
                      Button("", Theme::Secondary)
                          .Compact()
                          .MinSize(380, 120)
                          .Hidden()
                          .Named("decline")
                          .Bind(_hammerNoThanksButton)
                          .OnTap(this, &BonusUI::OnHammerNoThanksButtonClicked),
                  })
        .Gap(20)
        .Height(300)
        .Justify(Align::Start);
}

void BonusUI::PlaceRewards(const SkinConfig& skin) {
    // The skin slot must lie within 0 to 8. One slot then skips the gold, and the other eight use
    // up the eight shuffled amounts exactly; with skinSlot 4, slots 0 to 3 get the first four
    // amounts and 5 to 8 the last four. Without a skin slot in range, the iterator would run past
    // the end.
    const int skinSlot = Random::Range(0, ChestCount);
    auto goldAmounts = GoldBonusAmounts;
    CommonUtil::ShuffleList(goldAmounts);
    auto nextGold = goldAmounts.begin();
    for (int slot = 0; slot < ChestCount; ++slot) {
        const float delay = 0.02f * float(slot);
        if (slot == skinSlot) {
            _bonusItemUIList[slot]->InitializeSkinBonusItem(skin, delay);
        } else {
            _bonusItemUIList[slot]->InitializeGoldBonusItem(*nextGold++, delay);
        }
    }
}

void BonusUI::SetCurrentSmashAmount(int amount) {
    _currentSmashAmount = amount;
    // The icons are hidden from the right: an amount of 2 leaves icons 0 and 1 showing.
    for (int i = 0; i < std::ssize(_hammerImageList); ++i) _hammerImageList[i]->SetVisible(i < amount);
}

void BonusUI::SetChestsInteractable(bool interactable) {
    for (BonusItemUI* chest : _bonusItemUIList) chest->SetBonusItemButtonInteractableStatus(interactable);
}

void BonusUI::SkinBonusItemOpened(const SkinConfig& skinConfig) {
    Controllers().SkinController->BuySkin(skinConfig.SkinType);
    Controllers().SkinController->EquipSkin(skinConfig.SkinType);
    _skinPreview->SetVisible(false);
    PopIn(*_skinCheckbox);
    OnBonusItemOpened();
}

void BonusUI::DiamondBonusItemOpened(const SkinConfig& skinConfig, int diamondAmount) {
    UserController& user = *Controllers().UserController;
    // The progress stops at the skin's requirement: 90 plus 20 with 100 required stores 100.
    user.SetBonusProgress(std::min(user.GetBonusProgress() + diamondAmount, skinConfig.RequiredDiamondAmount));
    OnBonusItemOpened();
}

void BonusUI::GoldBonusItemOpened(int goldAmount) {
    Controllers().UserController->AddGold(goldAmount, "BonusChest");
    OnBonusItemOpened();
}

void BonusUI::OnBonusItemOpened() {
    // The last chest must be tested before a hammer is taken. With two refills, chests 3 and 6 use
    // up their hammers and bring the offer, but chest 9 would also bring the count to 0, and
    // returning here shows NEXT instead of another video offer.
    if (++_openedBonusItemAmount == ChestCount) {
        _bottomPanel->SetVisible(false);
        return ShowDeclineButton("NEXT");
    }
    SetCurrentSmashAmount(_currentSmashAmount - 1);
    if (_currentSmashAmount <= 0) OfferMoreHammers();
}

void BonusUI::OfferMoreHammers() {
    SetChestsInteractable(false);
    _bottomPanel->SetVisible(false);
    PopIn(*_hammerGetMoreWithAdButton);
    // A countdown left from an earlier offer would bring up the decline button too soon for this
    // one.
    _bonusCountdownCoroutine.Stop();
    _bonusCountdownCoroutine = Run(BonusCountdownLoop());
}

Task BonusUI::BonusCountdownLoop() {
    co_await Seconds(2);
    ShowDeclineButton("NO THANKS");
    // The button stands at once; only its words fade in.
    LabelWidget& caption = _hammerNoThanksButton->CaptionLabel();
    // ShowDeclineButton has just set the caption to full alpha, so the fade has to reset it to 0
    // afterwards.
    caption.SetAlpha(0);
    caption.TweenAlpha(1, 1);
}

void BonusUI::ShowDeclineButton(const char* caption) {
    // A fade still running from an earlier caption would go on changing the alpha that is set
    // below.
    _hammerNoThanksButton->CaptionLabel().KillTweens();
    _hammerNoThanksButton->SetText(caption);
    _hammerNoThanksButton->CaptionLabel().SetAlpha(1);
    _hammerNoThanksButton->SetVisible(true);
}

void BonusUI::Refill() {
    // The report of a watched video can arrive after the screen was hidden, when OnDisable has
    // already cleared the widgets that are used below.
    if (!IsVisible()) return;
    // Stopped first, or a countdown still within its two seconds would show NO THANKS over the
    // refilled round.
    _bonusCountdownCoroutine.Stop();
    SetCurrentSmashAmount(HammerCount);
    SetChestsInteractable(true);
    _hammerGetMoreWithAdButton->SetVisible(false);
    _hammerNoThanksButton->SetVisible(false);
    _bottomPanel->SetVisible(true);
}

// Serves both captions: NO THANKS gives up the remaining chests, NEXT leaves after the last one,
// and both close the screen the same way.
void BonusUI::OnHammerNoThanksButtonClicked() {
    PlayButtonClick();
    HideBonusUI();
}

}  // namespace tandix
