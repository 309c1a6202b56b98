/*
 * Lays out a single offer from its arguments: prize art, message, rewards and a buy button that
 * gets its product by store id. The close button starts hidden, and a timer begun in `OnStart`
 * reveals it. That timer uses the handle stored while the popup is arranged.
 */
#include "economy/purchase/GenericIapPopup.h"

#include "core/theme/Icon.h"
#include "economy/rewards/RewardRow.h"

namespace tandix {

namespace {

constexpr float CloseButtonDelay = 2;

}  // namespace

void GenericIapPopup::ArrangePopup() {
    const auto& args = Args<GenericIapPopUpArgs>();
    RewardEntries goods = ListRewards(args);
    if (args.Adremove > 0) goods.push_back({Icon::NoAds, "No Ads"});
    const UiList content = {
        Prize(Icon::BundleBarrel),
        Label(args.Message.empty() ? "A bundle picked just for you!" : args.Message).Plain().Lines(3),
        Well({RewardRow(goods, goods.size() <= 2 ? 200 : 140)}).Hidden(goods.empty()),
        OfferButton({}, "notification_iap_popup"),
    };

    DialogWidget* dialog = Add(Dialog("Special Offer", content).OnClose(this, &GenericIapPopup::OnCloseButtonClicked));
    dialog->TitleLabel().SetPlain(true);
    if (!args.Title.empty()) dialog->SetTitle(args.Title);
    _closeButton = dialog->CloseButton();
    _closeButton->SetVisible(false);
    // Has to follow the layout, because `OfferButton` fills `_buyButton` and was given no product
    // type.
    UpdatePriceTexts();
}

void GenericIapPopup::UpdatePriceTexts() {
    _buyButton->SetProductId(Args<GenericIapPopUpArgs>().OfferId);
}

void GenericIapPopup::StartShowCloseButtonTimer() {
    // Drops a timer still running, which would otherwise reveal the button too soon.
    StopTimer();
    _closeButtonTimer = After(CloseButtonDelay, [this] { _closeButton->SetVisible(true); });
}

// Without a connection the purchase simply fails, and the offer stays.
void GenericIapPopup::OnBuyClicked(BuyButton& button, const std::string& shopName) {
    PlayClickButtonAudio();
    button.Buy(shopName);
}

}  // namespace tandix
