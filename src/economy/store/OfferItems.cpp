/*
 * Draws the two kinds of card in an OfferPanel and takes payment for them. PaidOfferItem shows a
 * price from PurchaseController; a tap puts up the preloader, finds the product through the panel
 * and starts the purchase. LimitedOfferItem asks the panel for the current offer at each Refresh,
 * and shows a gold button, a video button or a sold-out countdown. Paying with gold and watching a
 * video both end in the panel's GrantLimitedOffer and another Refresh.
 */
#include "economy/store/OfferItems.h"

#include <algorithm>
#include <functional>
#include <vector>

#include "ads/Collaborators.h"
#include "ads/rewarded/RVButton.h"
#include "core/theme/Icon.h"
#include "economy/purchase/PurchaseController.h"
#include "platform/ui/Ui.h"
#include "ui/widgets/CountdownLabel.h"

namespace tandix {
namespace {

constexpr Vec2 ButtonSize{206, 120};

// A fan of that many copies of the picture, over a glow. The outer copies are smaller and lie below, so that a round
// picture still shows whole in the middle.
Ui Heap(const char* icon, int count) {
    constexpr float Spread = 34;
    const Ui heap = Stack({Picture(Icon::Glow).Size(230).Tint(Theme::Yellow.light).Pin(Anchor::Center)}).Size(200, 170);
    std::vector<float> sides;
    // Centres the copies on 0: three get the sides -1, 0 and 1, two get -0.5 and 0.5.
    for (int i = 0; i < count; ++i) sides.push_back(static_cast<float>(i) - static_cast<float>(count - 1) / 2);
    // Furthest from the middle first, as the copies added later lie on top: -1, 0, 1 becomes -1,
    // 1, 0. Being stable, the sort keeps the left copy of a pair before the right one.
    std::ranges::stable_sort(sides, std::greater{}, [](float side) { return std::abs(side); });
    for (const float side : sides) {
        // A lone picture gets 140. In a fan the middle one gets 124 and a whole step outwards
        // costs 14, so three copies are 110, 110 and 124.
        const float size = count == 1 ? 140.0f : 124.0f - std::abs(side) * 14;
        heap->Add(
            Picture(icon).Size(size).Pin(Anchor::Center, side * Spread, -std::abs(side) * 10).Rotation(-side * 14));
    }
    return heap;
}

Ui ItemCard(const UiList& content) {
    return Card(content).Gap(6).Padding({8, 34, 8, 22}).Justify(Align::End).Fill();
}

// Whole days alone once a day or more is left, as in "2 days".
std::string RestockText(int seconds) {
    return TimeController::GetPrettyTimeText(seconds, false, false);
}

LabelUi AmountLabel(std::string_view text) {
    return Label(text, Theme::Strong).FontSize(50).SingleLine();
}

}  // namespace

void PaidOfferItem::BuildLayout() {
    const OfferPanel::Goods& goods = _panel.GetGoods();
    ItemCard({
        Heap(goods.icon, _rank + 1),
        AmountLabel(_offer.amountText),
        Button("", Theme::Pay)
            .Compact()
            .FontSize(44)
            .MinSize(0, 0)
            .Size(ButtonSize.x, ButtonSize.y)
            .Padding({14, 8, 14, 20})
            .Named(fmt::format("{}-{}", goods.name, _rank + 1))
            .OnTap(this, &PaidOfferItem::OnBuyClicked)
            .Bind(_buyButton),
    });
    if (_offer.discountText.empty()) return;
    // A deep red, to read on the yellow disc and on the ground its tilted corners reach past.
    const TextStyle lettering{.size = 30, .fill = Color::Hex(0x6E0A18)};
    Panel(Theme::Yellow.Plate(999, 5), {Label(_offer.discountText, lettering).Lines(2)})
        .Padding({8, 6, 8, 10})
        .Size(112)
        .Justify(Align::Center)
        .Pin(Anchor::TopRight, -44, -22)
        .Rotation(-12)
        .Pulse();
}

void PaidOfferItem::OnCreate() {
    // The price is shown right away and once more when purchases are initialized, in case it was
    // not known when the card was made.
    Controllers().PurchaseController->OnPurchaseInitialized.Add(this, &PaidOfferItem::ShowPrice);
    ShowPrice();
}

void PaidOfferItem::ShowPrice() {
    _buyButton->SetText(Controllers().PurchaseController->GetProductPriceString(_offer.productId));
}

void PaidOfferItem::OnBuyClicked() {
    ads::Bus().SendEvent(StoreMenuPreloaderEvent(true));
    PurchaseController& purchases = *Controllers().PurchaseController;
    if (const std::optional<ProductTypes> product = _panel.FindProduct(_offer.productId)) {
        purchases.BuyProduct(*product);
    } else {
        // The preloader is already up, so a product that is not found is raised as a failed
        // purchase instead of ending the tap silently.
        purchases.OnPurchaseItemFailed.Raise(PurchaseFailureReason::ProductUnavailable);
    }
}

void LimitedOfferItem::BuildLayout() {
    const OfferPanel::Goods& goods = _panel.GetGoods();
    const std::string name = goods.name;
    ItemCard({
        Heap(goods.icon, 1).Bind(_heap),
        AmountLabel("").Bind(_amountText),
        AmountLabel("Sold Out").FontSize(42).Colored(Theme::Bad).Hidden().Bind(_outOfStock),
        Button("")
            .WithIcon(Icon::Coin)
            .Compact()
            .MinSize(0, 0)
            .Size(ButtonSize.x, ButtonSize.y)
            .Padding({14, 8, 14, 20})
            .Named(name + "-limited")
            .OnTap(this, &LimitedOfferItem::OnBuyClicked)
            .Bind(_buyButton),
        View<RVButton>()
            .MinSize(0, 0)
            .Size(ButtonSize.x, ButtonSize.y)
            .Padding({10, 8, 10, 20})
            .Gap(4)
            .Named(name + "-video")
            .Hidden()
            .Bind(_rvButton),
        Pill({View<CountdownLabel>(Theme::Small, RestockText).Bind(_replenishTimeText)})
            .Padding({12, 8})
            .Size(ButtonSize.x, 80)
            .Margin({0, 20})
            .Hidden()
            .Bind(_replenish),
    });
    Badge("", Theme::Purple).Pin(Anchor::Top, 0, -4).Bind(_limit);
    _buyButton->SetPartSizes(44, 60);
    _rvButton->SetPartSizes(40, 56);
}

void LimitedOfferItem::Refresh() {
    // Read once, so that all the widgets below are set from the same state of the offer.
    const LimitedOffer offer = _panel.GetLimitedOffer();
    const bool isOnSale = !offer.IsSoldOut();
    const bool isPaidWithVideo = offer.coinCost <= 0;
    _heap->SetGrey(!isOnSale);
    _amountText->SetText(offer.amountText);
    _amountText->SetVisible(isOnSale);
    _limit->SetText(fmt::format("Limited {}", offer.remaining));
    // A limit of 0 means no limit: such an offer cannot sell out, and there is no remaining count
    // worth showing.
    _limit->SetVisible(isOnSale && offer.limit != 0);
    _buyButton->SetText(std::to_string(offer.coinCost));
    _buyButton->SetVisible(isOnSale && !isPaidWithVideo);
    _rvButton->SetVisible(isOnSale && isPaidWithVideo);
    _outOfStock->SetVisible(!isOnSale);
    _replenish->SetVisible(!isOnSale);

    if (!isOnSale) {
        // Each reading goes through GetLimitedOffer, which restocks a due offer, so the Refresh at
        // the end of the countdown can find it on sale again.
        const auto secondsLeft = [this] { return _panel.GetLimitedOffer().secondsToRefresh; };
        _replenishTimeText->Start(secondsLeft, {this, &LimitedOfferItem::Refresh});
    } else if (isPaidWithVideo) {
        _rvButton->Setup(
            {.Placement = _panel.GetGoods().videoPlacement, .OnRVWatched = {this, &LimitedOfferItem::Grant}});
    }
}

void LimitedOfferItem::OnBuyClicked() {
    const LimitedOffer offer = _panel.GetLimitedOffer();
    // The offer may have changed since the card was drawn, so it is read anew at the tap; if sold
    // out, the card is redrawn and no gold is taken.
    if (offer.IsSoldOut()) return Refresh();
    // Gold equal to the cost is enough. With less, the player is led to the free gold section and
    // nothing is bought.
    if (Player().GetGold() < offer.coinCost) {
        return ads::Bus().SendEvent(ShowStoreMenuPageSectionEvent(ShowStoreMenuPageSectionEvent::Section::FreeGold));
    }
    const std::string transaction = _panel.GetGoods().goldTransaction;
    Player().ConsumeGold(offer.coinCost, transaction, transaction, transaction, transaction);
    _panel.GrantLimitedOffer();
    // Follows the grant, so that a panel's override finds the offer already counted as taken; the
    // Refresh after it then shows what remains.
    _panel.OnLimitedOfferBoughtWithGold();
    Refresh();
}

// The way taken after a video: no gold is consumed, and OnLimitedOfferBoughtWithGold is not
// called.
void LimitedOfferItem::Grant() {
    _panel.GrantLimitedOffer();
    Refresh();
}

}  // namespace tandix
