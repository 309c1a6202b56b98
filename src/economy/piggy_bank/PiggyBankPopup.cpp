/*
 * Shows the bank's gold on a meter with marks for the least and the full amount, and lets the
 * player break it. ArrangePopup copies the limits and the gold into fields that GoldMeter and
 * Description read, so it has to fill them before it calls these. ShowTokens sets both the
 * button's caption and the token count that OnBuyClicked later acts on. A click then either claims
 * a token through PiggyBankController or starts a store purchase, and a paid-out claim or a
 * successful purchase closes the popup.
 */
#include "economy/piggy_bank/PiggyBankPopup.h"

#include <fmt/core.h>

#include "core/ControllerManager.h"
#include "core/theme/Icon.h"
#include "economy/offers/OfferLayout.h"
#include "economy/piggy_bank/PiggyBankController.h"
#include "economy/purchase/PurchaseController.h"
#include "player/network/NetworkController.h"
#include "player/network/wire/PaymentRecords.h"
#include "player/record/UserController.h"
#include "ui/widgets/InformationTextController.h"

namespace tandix {
namespace {

// Shared by the bar and its marks, which would drift apart if the two used different widths.
constexpr float MeterWidth = 680;
constexpr Color ActivePriceOutline = Color::Hex(0x1E8F1E);
constexpr Color InactivePriceOutline = Color::Hex(0x515E6B);
constexpr Color ActivePriceShadow = Color::Hex(0x28AB28);
constexpr Color InactivePriceShadow = Color::Hex(0x5D6974);

/// A notch at that share of the meter, with its amount below.
Ui MeterMark(int gold, float share, bool isReached) {
    const Swatch& swatch = isReached ? Theme::Green : Theme::Grey;
    const Ui amount =
        Panel(swatch.Plate(999, 5), {Label(std::to_string(gold), swatch.Text(40))}).Padding({22, 2, 22, 7});
    // The offset puts the mark at its share of the bar: 300 of 600 gives 680 * 0.5 - 16 = 324.
    return Column({Picture(Icon::Coin).Size(84).Grey(!isReached), amount})
        .Gap(-6)
        .Pin(Anchor::Left, MeterWidth * share - 16, -28);
}

}  // namespace

void PiggyBankPopup::ArrangePopup() {
    _messageRunsOnPopupClose = false;
    const PiggyBankController& bank = *Controllers().PiggyBankController;
    const PiggyBankUpgradeTiers tier = Controllers().UserController->GetPiggyBankUpgradeTier();
    _piggyBankUnlockMinGold = bank.GetAppropriatePiggyBankUnlockMinGold(tier);
    _piggyBankUnlockMaxGold = bank.GetAppropriatePiggyBankUnlockMaxGold(tier);
    _piggyBankCollectedGoldCount = Controllers().UserController->GetPiggyBankCollectedGoldCount();
    // Decides the looks alone. The button can still be clicked when grey, and OnBuyClicked then
    // tells how much gold is needed.
    const bool canBreak = _piggyBankCollectedGoldCount >= _piggyBankUnlockMinGold;

    const Ui pig = Picture(bank.GetAppropriatePiggyBankUpgradePopupIconSprite(tier))
                       .Size(tier == PiggyBankUpgradeTiers::Default ? 470 : 490)
                       .Pin(Anchor::Center, 0, 16);
    const Ui scenery =
        SceneryPanel(Picture(Scenery::Meadow).Fit(PictureFit::Cover), 560,
                     canBreak ? UiList{Rays(950, Color::Hex(0xFFF2A0)), pig.Wiggle(), Sparkles()} : UiList{pig.Bob()});
    const Ui total = Pill(
        {Picture(Icon::Coin).Size(92), Label(std::to_string(_piggyBankCollectedGoldCount), Theme::Huge.Sized(84))});
    const UiList content = {
        scenery.With(total.Padding({14, 2, 40, 2}).Pin(Anchor::Bottom, 0, 10)),
        GoldMeter(),
        Label(Description()).FontSize(40).Lines(2),
        OfferButton(ProductTypes::PiggyBank, "piggy_bank_popup", canBreak ? Theme::Primary : Theme::Grey),
        Label(Theme::Strong).FontSize(42).Bind(_piggyBankTokenAvailableText).Hidden(),
    };
    Add(Dialog("Piggy Bank", content)
            .Frame(Theme::Pink)
            .Ribbon(Theme::Purple)
            .OnClose(this, &PiggyBankPopup::OnCloseButtonClicked));

    _buyButton->SetShining(canBreak);
    LabelWidget& price = _buyButton->CaptionLabel();
    // Starts from the label's present style, so that just its outline and shadow change.
    price.SetStyle(price.Style()
                       .Outlined(canBreak ? ActivePriceOutline : InactivePriceOutline)
                       .Shadowed(canBreak ? ActivePriceShadow : InactivePriceShadow));
}

// With 450 gold and limits of 300 and 600 the bar stands at 0.75, the mark at its middle is lit
// and the one at its end is grey.
Ui PiggyBankPopup::GoldMeter() const {
    const auto share = [this](int gold) {
        return static_cast<float>(gold) / static_cast<float>(_piggyBankUnlockMaxGold);
    };
    const Ui meter = Stack({ProgressBar(share(_piggyBankCollectedGoldCount), Theme::Yellow).Size(MeterWidth, 64)});
    for (const int mark : {_piggyBankUnlockMinGold, _piggyBankUnlockMaxGold}) {
        meter->Add(MeterMark(mark, share(mark), _piggyBankCollectedGoldCount >= mark));
    }
    return meter.Margin({0, 44, 0, 60});
}

// Each limit belongs to the band above it: with 300 and 600, the first text covers up to 299, the
// second 300 to 599, and the last 600 and more.
std::string PiggyBankPopup::Description() const {
    if (_piggyBankCollectedGoldCount < _piggyBankUnlockMinGold) {
        return fmt::format("Add at least {} gold to your\nPiggy Bank to buy it at a great deal!",
                           _piggyBankUnlockMinGold);
    }
    if (_piggyBankCollectedGoldCount < _piggyBankUnlockMaxGold) {
        return "Break the Bank to collect your gold\nor save up more gold for the best deal!";
    }
    return "Your Piggy Bank is full\nBreak it now for the best deal!";
}

void PiggyBankPopup::OnStart() {
    PurchaseController& purchases = *Controllers().PurchaseController;
    // The event tells of later initializations, so a store that is ready already has to be handled
    // here.
    if (purchases.IsInitialized()) UpdatePriceTexts();
    purchases.OnPurchaseInitialized.Add(this, &PiggyBankPopup::UpdatePriceTexts);
}

// Shows the price first and swaps it for the token offer when the backend answers. If the request
// fails, the price stays and the bank can be bought as usual.
void PiggyBankPopup::UpdatePriceTexts() {
    ShowTokens(0);
    const auto onAnswer = [this](const GetPiggyBankTokenResponseDTO& answer) {
        if (answer.serverReturnCode == ReturnCodes::OK) ShowTokens(answer.piggyBankTokenAvailable);
    };
    Controllers().NetworkController->GetPiggyBankTokenRequest({this, onAnswer});
}

// Sets caption, token line and stored count together, so that the button does what it says: above
// zero it collects, otherwise it sells.
void PiggyBankPopup::ShowTokens(int tokens) {
    _piggyBankTokenAvailable = tokens;
    _piggyBankTokenAvailableText->SetVisible(tokens > 0);
    _piggyBankTokenAvailableText->SetText(fmt::format("Piggy Bank Token : {}", tokens));
    _buyButton->SetText(tokens > 0 ? "Collect"
                                   : Controllers().PurchaseController->GetProductPriceString("tandix.piggybank"));
}

// The order of the checks matters: connection first, then the gold, so that neither a token nor
// money is spent on a bank that cannot be broken yet. A token goes before money.
void PiggyBankPopup::OnBuyClicked(BuyButton& button, const std::string& shopName) {
    PlayClickButtonAudio();
    if (!Controllers().NetworkController->IsNetworkConnected()) {
        CloseWithConnectionMessage();
    } else if (Controllers().UserController->GetPiggyBankCollectedGoldCount() < _piggyBankUnlockMinGold) {
        // Not the amount on show: a token claimed from an earlier popup may have emptied the bank since.
        Controllers().InformationTextController->ShowInfoText(
            fmt::format("At least {} gold needed!", _piggyBankUnlockMinGold), -80, 30);
    } else if (_piggyBankTokenAvailable > 0) {
        // Cleared by OnTokenClaimed. In the purchase branch the button sets and clears its loading
        // state itself.
        button.SetLoading(true);
        Controllers().PiggyBankController->ClaimPiggyBankToken({this, &PiggyBankPopup::OnTokenClaimed});
    } else {
        button.Buy(shopName);
    }
}

// A claim from an earlier attempt that is settled now counts as paid too. When nothing was paid,
// the count drops to zero, so the button shows the price again and the next click buys.
void PiggyBankPopup::OnTokenClaimed(bool isPaidOut) {
    _buyButton->SetLoading(false);
    if (isPaidOut) {
        ClosePopup();
    } else {
        ShowTokens(0);
    }
}

// Passed on through the popup's arguments, which the controller has tied to its own events.
void PiggyBankPopup::OnPurchaseStarted(ProductTypes) {
    Args<PiggyBankPopupArgs>().OnPurchasePiggyBankStart();
}

void PiggyBankPopup::OnPurchaseSucceeded(ProductTypes, const PurchaseReward&) {
    // Reported before the popup closes, while its arguments are still in use.
    Args<PiggyBankPopupArgs>().OnPurchasePiggyBankSuccess();
    ClosePopup();
}

}  // namespace tandix
