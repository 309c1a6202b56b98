/*
 * Builds every store tile once and afterwards only shows, hides or moves them.
 * ArrangeItemsAsStoreType is the centre: it switches between the short and the full list, using
 * _tiles to reach single products and _fullListOnly for whatever the short list leaves out.
 * Pressing "More Offers" leads to the full list. The survey runs apart from this, from the button
 * through the return to the game to the response, with the host's gold bar frozen while the answer
 * is awaited.
 */
#include "economy/store/StoreShelf.h"

#include <fmt/core.h>

#include "analytics/AnalyticsController.h"
#include "core/ControllerManager.h"
#include "core/Shorthands.h"
#include "core/audio/ButtonSound.h"
#include "core/config/ConfigController.h"
#include "core/theme/Icon.h"
#include "core/util/BoolText.h"
#include "economy/offers/InAppOfferController.h"
#include "economy/piggy_bank/PiggyBankController.h"
#include "economy/store/FreeGoldAdTile.h"
#include "economy/store/FreeGoldTile.h"
#include "economy/store/StoreTiles.h"
#include "platform/runtime/Log.h"
#include "player/record/UserController.h"
#include "player/survey/SurveyController.h"
#include "ui/widgets/CountdownLabel.h"

namespace tandix {

namespace {

using enum ProductTypes;

constexpr float TileGap = 26;
// Two halves and one gap fill the store's width: (3 * 316 + 26) / 2 = 487, and 487 + 26 + 487 =
// 1000.
constexpr float HalfWidth = (3 * PackWidth + TileGap) / 2;

// Tiles appear in the order of this table. An entry with isInShortList false also goes into
// _fullListOnly.
constexpr struct {
    ProductTypes product;
    BundleLook look;
    bool isInShortList;
} Bundles[] = {
    {MasterBundle, {"Master Bundle", Icon::BundleBag, Theme::Blue}, true},
    {SuperBundle, {"Super Bundle", Icon::BundleBarrel, Theme::Pink, "Popular"}, true},
    {MegaBundle, {"Mega Bundle", Icon::ChestOpen, Theme::Purple}, false},
    {GiantBundle, {"Giant Bundle", Icon::BundleCart, Theme::Red}, false},
    {LegendaryBundle, {"Legendary Bundle", Icon::BundleSafe, Theme::Orange, "Best Value"}, false},
};

constexpr struct {
    ProductTypes product;
    const char* picture;
    bool isInShortList;
} GoldPacks[] = {{Gold150, Icon::Gold1, true},   {Gold500, Icon::Gold2, true},   {Gold1000, Icon::Gold3, false},
                 {Gold2000, Icon::Gold4, false}, {Gold4000, Icon::Gold5, false}, {Gold8000, Icon::Gold6, false}};

// Both conditions are needed: a full bank stays off the shelf unless the configured status is
// exactly 1.
bool IsPiggyBankOnSale() {
    return Controllers().ConfigController->PiggyBankStoreABStatus == 1 &&
           Controllers().PiggyBankController->IsPiggyBankFull();
}

// A player without a user id is not offered the survey, nor is one who has completed it.
bool IsSurveyOpen() {
    return !Player().GetUserId().empty() && !Player().GetIsSurveyCompleted() &&
           Controllers().ConfigController->IsSurveyActive;
}

}  // namespace

void StoreShelf::BuildLayout() {
    // Read once, when the shelf is built; a later change of offer does not reach
    // ArrangeStarterOffer, not even on a refresh.
    _currentInAppOfferType = Player().GetCurrentInAppOfferType();
    const Ui freeRow = Row({View<FreeGoldTile>(_host).Width(HalfWidth).Bind(_freeGold),
                            View<FreeGoldAdTile>(_host, _offersSkipIts).Bind(_freeGoldAd)});
    const Ui surveyButton = Button("Start").Compact().Named("survey").OnTap(this, &StoreShelf::OnSurveyButtonClicked);
    const std::string surveyText =
        fmt::format("Tell us what you like and get {}{}", InlinePicture(Icon::Coin), SurveyController::RewardGold);
    const Ui moreOffers = Button("More Offers", Theme::Orange)
                              .Shine()
                              .Named("more-offers")
                              .OnTap(this, &StoreShelf::OnMoreOfferButtonClicked);

    Add(Column(
            {
                BuildOffers(),
                Column({StoreSection("Free Gold"), freeRow.Gap(TileGap).Bind(_freeRow)}).FillWidth().Bind(_freeSection),
                BannerTile(Theme::Purple, Icon::Mail, "Quick Survey", surveyText, surveyButton).Bind(_surveyParent),
                StoreSection("Bundles").Bind(_fullListOnly),
                BuildBundles(),
                StoreSection("Gold").Bind(_fullListOnly),
                BuildGoldPacks(),
                moreOffers.Bind(_moreOfferParent),
            })
            .Gap(TileGap)
            .FillWidth());
}

// Both tiles are built whether or not they are on sale, because arranging looks them up in _tiles
// and dereferences them without a check.
Ui StoreShelf::BuildOffers() {
    const Ui starter = BundleTile(_host, BeginnerBundle, {"Starter Offer", Icon::Gift, Theme::Orange},
                                  CountdownPill(_starterOfferTimerText));
    const PiggyBankController& bank = *Controllers().PiggyBankController;
    const PiggyBankUpgradeTiers tier = Player().GetPiggyBankUpgradeTier();
    // The amount is fixed into the text here, and arranging the shelf again does not update it.
    const std::string saved = fmt::format("It's full! Break it to get {}{}", InlinePicture(Icon::Coin),
                                          Player().GetPiggyBankCollectedGoldCount());
    const Ui piggyBank = BannerTile(Theme::Purple, bank.GetAppropriatePiggyBankUpgradePopupIconSprite(tier),
                                    "Piggy Bank", saved, StorePriceButton(_host, PiggyBank));
    return Column({starter.Bind(_tiles[BeginnerBundle]), piggyBank.Bind(_tiles[PiggyBank])})
        .Gap(TileGap)
        .FillWidth()
        .Bind(_offers);
}

Ui StoreShelf::BuildBundles() {
    const Ui bundles = Column().Gap(TileGap).FillWidth();
    for (const auto& [product, look, isInShortList] : Bundles) {
        _tiles[product] = bundles->Add(BundleTile(_host, product, look));
        // Master and Super stay out of this list, so the loop in ArrangeItemsAsStoreType never
        // touches them.
        if (!isInShortList) _fullListOnly.push_back(_tiles[product]);
    }
    return bundles;
}

Ui StoreShelf::BuildGoldPacks() {
    const Ui grid = Grid(3).Gap(TileGap).Bind(_goldGrid);
    for (const auto& [product, picture, isInShortList] : GoldPacks) {
        Widget* tile = grid->Add(GoldPackTile(_host, product, picture));
        // Gold packs are not entered in _tiles, since no later step looks one up by its product.
        if (!isInShortList) _fullListOnly.emplace_back(tile);
    }
    return grid;
}

void StoreShelf::OnCreate() {
    Controllers().SurveyController->OnSurveyAssessmentResponseReceived.Add(
        this, &StoreShelf::OnSurveyAssessmentResponseReceived);
}

// Filing the tile under its product lets OnPurchased find it. A second tile for the same product
// would take over the entry, leaving the first visible but out of reach.
void StoreShelf::AddOffer(ProductTypes productType, const Ui& tile) {
    _tiles[productType] = _offers->Add(tile);
}

void StoreShelf::ArrangeItemsAsStoreType(StoreTypes storeType, bool refresh) {
    // The first call always gets through, as the initial value 0 is neither Basic (10) nor
    // Advanced (20). Later, asking for the current type does nothing unless refresh is set.
    if (storeType == _currentStoreType && !refresh) return;
    _currentStoreType = storeType;
    const bool isFull = storeType == StoreTypes::Advanced;

    for (Widget* tile : _fullListOnly) tile->SetVisible(isFull);
    _moreOfferParent->SetVisible(!isFull);
    _surveyParent->SetVisible(isFull && IsSurveyOpen());
    _tiles[PiggyBank]->SetVisible(IsPiggyBankOnSale());
    // In the short list the piggy bank takes the place of the Master Bundle; the full list can
    // show both.
    _tiles[MasterBundle]->SetVisible(isFull || !IsPiggyBankOnSale());
    ArrangeStarterOffer(isFull);

    // In the short list the video tile completes the line of gold packs.
    _freeSection->SetVisible(isFull);
    _freeGold->SetVisible(AllowsFreeGold(_location));
    (isFull ? _freeRow : _goldGrid)->Attach(*_freeGoldAd);
    // The video tile changes parent, so its width must follow: 487 beside the free gold tile, 316
    // as a cell among the gold packs.
    _freeGoldAd->SetWidth(isFull ? HalfWidth : PackWidth);
    _freeGold->InitializeFreeGoldUI();
    // A refresh only brings visibility up to date, so listeners are not told and the list keeps
    // its scroll position.
    if (!refresh) OnArranged.Raise();
}

// The starter offer belongs to the full list alone. Its countdown is started only when the tile is
// shown, and hides the tile when it runs out.
void StoreShelf::ArrangeStarterOffer(bool isFull) {
    const bool isOnSale = isFull && _currentInAppOfferType == InAppOfferTypes::StarterOffer;
    _tiles[BeginnerBundle]->SetVisible(isOnSale);
    if (!isOnSale) return;
    _starterOfferTimerText->Start(
        [] { return Controllers().InAppOfferController->GetRemainingTimestampToInAppOfferFinish(); },
        {this, [this] { _tiles[BeginnerBundle]->SetVisible(false); }});
}

void StoreShelf::InitializeFreeTiles() {
    _freeGold->InitializeFreeGoldUI();
    _freeGoldAd->InitializeFreeGoldAdUI();
}

void StoreShelf::StopFreeTileTimers() {
    _freeGold->StopFreeGoldTimer();
    _freeGoldAd->StopLimitTimer();
}

void StoreShelf::OnPurchased(ProductTypes productType, bool alreadyPurchased) {
    // A product that was already owned is not reported again, but its tile is still taken away
    // below.
    if (!alreadyPurchased) Controllers().AnalyticsController->SendPurchaseStoreLocation(_location, productType);
    const bool isSoldOnce = productType == BattlePass || productType == PiggyBank || productType == BeginnerBundle;
    // The contains check matters: operator[] would insert an empty handle for a product without a
    // tile, such as a BattlePass that no screen has added.
    if (isSoldOnce && _tiles.contains(productType)) _tiles[productType]->SetVisible(false);
}

void StoreShelf::OnMoreOfferButtonClicked() {
    PlayButtonClick();
    ArrangeItemsAsStoreType(StoreTypes::Advanced);
}

void StoreShelf::OnSurveyButtonClicked() {
    // Until the last response arrives, further presses are ignored, so two checks cannot overlap.
    if (_isSurveyResponseCheckInProgress) return;
    PlayButtonClick();
    _isSurveyClicked = true;
    Controllers().SurveyController->OpenSurvey();
}

// The survey is a page in the browser: coming back to the game is the moment to ask how it went.
void StoreShelf::OnApplicationPause(bool isPaused) {
    // The click flag separates a return from the survey from any other return to the game.
    if (!isPaused && _isSurveyClicked) OnSurveyClosed();
}

// The click flag is cleared first, so the next resume does not ask again. The gold bar is frozen
// before the check, because the response may bring gold and the handler releases the bar.
void StoreShelf::OnSurveyClosed() {
    _isSurveyClicked = false;
    _isSurveyResponseCheckInProgress = true;
    _host.SetPreloader(false);
    _host.FreezeGoldBar();
    Controllers().SurveyController->CheckSurveyRewards();
}

// The bar is released whether or not the survey was completed; otherwise an unfinished survey
// would leave it frozen. The survey tile stays in that case, for another try.
void StoreShelf::OnSurveyAssessmentResponseReceived(bool isCompleted, int) {
    _isSurveyResponseCheckInProgress = false;
    Log::Warning("Survey Response Received -> {}", BoolText(isCompleted));
    if (isCompleted) _surveyParent->SetVisible(false);
    _host.ReleaseGoldBar();
}

}  // namespace tandix
