/*
 * Builds the membership offer and follows a purchase from the tap to its result. One table
 * describes the plans, and the plan number used throughout is an index into it, also for the bound
 * buttons and labels. Texts are filled in once the widgets exist and again when the store is
 * initialized, since prices may come late. A tap locks the plan buttons until the purchase
 * succeeds, which closes the popup, or fails, which frees them.
 */
#include "economy/subscription/SubscriptionOfferPopups.h"

#include <fmt/core.h>

#include "core/ControllerManager.h"
#include "core/audio/ButtonSound.h"
#include "core/theme/Icon.h"
#include "economy/offers/OfferLayout.h"
#include "economy/purchase/PurchaseController.h"
#include "economy/rewards/RewardController.h"
#include "economy/rewards/RewardRow.h"
#include "platform/device/Device.h"
#include "platform/storage/Settings.h"

namespace tandix {
namespace {

struct Plan {
    const char* name;
    const char* title;
    ProductTypes product;
    const char* storeId;
    const char* listPrice;  // while the store names none
    const char* description;
    const char* policy;
};

// A popup offers the first rows of this table, so the order matters: row 0 is the weekly plan,
// which gets the large button, and a popup with one plan shows just that. Each {} in a description
// or policy is replaced by the price.
constexpr Plan Plans[] = {
    {"weekly", "Try for Free", ProductTypes::SubscriptionPackWeekly1, "quoddle.subscriptionweekly1", "$3.99",
     "3 days free trial, then {} per week",
     "Weekly Diamond Membership offers weekly subscription for {} after 3-day free trial. "},
    {"monthly", "Monthly", ProductTypes::SubscriptionPackMonthly1, "quoddle.subscriptionmonthly1", "$9.99", "{}",
     "Monthly Diamond Membership offers monthly subscription for {}. "},
    {"yearly", "Yearly", ProductTypes::SubscriptionPackYearly1, "quoddle.subscriptionyearly1", "$49.99", "{}",
     "Yearly Diamond Membership offers yearly subscription for {}. "},
};

constexpr const char* RenewalPolicy =
    "Automatic renewal within 24 hours before the end. This price is established for United States customers. Pricing "
    "in other countries may vary and actual charges may be converted to your local currency depending on the country "
    "of residence.";

Ui Benefit(Image picture, const std::string& text) {
    return Row({Picture(std::move(picture)).Size(84), Label(text, Theme::Strong).FontSize(44).SingleLine()}).Gap(20);
}

Ui Benefits() {
    // The amounts come from the same calculation as the daily reward itself, so the offer promises
    // what the reward popup pays.
    const SubscriptionReward daily = Controllers().RewardController->CalculateSubscriptionReward();
    return Well({Benefit(Icon::NoAds, "Remove ADS"),
                 Benefit(LifePicture(true),
                         InfiniteLifeText(daily.InfiniteLifeRewardMinutes) + " Infinite Life Everyday"),
                 Benefit(Icon::Coin, fmt::format("{} Gold Everyday", daily.GoldRewardAmount))})
        .AlignItems(Align::Start)
        .Gap(6)
        .Padding({40, 16});
}

Ui PageLink(const char* caption, const char* path) {
    // The lambda keeps the pointer, not a copy of the text, so the path must outlive the button;
    // string literals do.
    const auto open = [path] {
        PlayButtonClick();
        Device::OpenUrl(Settings::GetString("developerSite") + path);
    };
    return Tappable(Label(caption, Theme::Strong).FontSize(32).Colored(Theme::Blue.dark))
        .Named(path + 1)
        .Size(250, Theme::TouchSize)
        .OnTap({Unowned, open});
}

}  // namespace

void SubscriptionBaseOfferPopup::ArrangePopup() {
    const Ui weekly = PlanButton(0);
    const Ui longerPlans = Row().Gap(20).FillWidth().Hidden(_planCount == 1);
    // The buttons have to be made in plan order, the weekly one first, because their handles are
    // later looked up by plan number.
    for (std::size_t plan = 1; plan < _planCount; ++plan) longerPlans->Add(PlanButton(plan));

    const Ui links = Row({PageLink("Subscription\nTerms", "/subscription-term-2"),
                          PageLink("Terms of\nService", "/term-of-service"), PageLink("Privacy\nPolicy", "/privacy")});
    const UiList content = {
        Showcase(Scenery::Club, Icon::Diamond, _planCount == 1 ? 440 : 290),          Benefits(), weekly, longerPlans,
        Column({Label(Theme::Caption).FontSize(25).Bind(_policyText), links}).Gap(0),
    };
    Add(Dialog("Diamond Membership", content)
            .Frame(Theme::Purple)
            .Ribbon(Theme::Blue)
            .OnClose(this, &SubscriptionBaseOfferPopup::OnCloseButtonClicked)
            .Gap(18));
    // Has to follow the building of the content, which binds the labels written here. The
    // subscription below repeats it when the store becomes ready, replacing list prices with the
    // store's own.
    UpdatePriceTexts();
    Controllers().PurchaseController->OnPurchaseInitialized.Add(this, &SubscriptionBaseOfferPopup::UpdatePriceTexts);
}

Ui SubscriptionBaseOfferPopup::PlanButton(std::size_t plan) {
    const Swatch& swatch = plan == 0 ? Theme::Primary : Theme::Pay;
    const Ui words = Column({Label(Plans[plan].title, swatch.Text(plan == 0 ? 58 : 46)),
                             Label(swatch.Text(36)).SingleLine().Bind(_planDescriptions)});
    const ButtonUi button = Button(swatch, {words.Gap(-6)}).Named(Plans[plan].name).Bind(_planButtons);
    button.OnTap(this, [this, plan] { Subscribe(plan); });
    return plan == 0 ? button.Shine().FillWidth() : button.MinSize(0, 140).Width(382);
}

void SubscriptionBaseOfferPopup::UpdatePriceTexts() {
    std::string policy;
    for (std::size_t i = 0; i < _planCount; ++i) {
        std::string price = Controllers().PurchaseController->GetProductPriceString(Plans[i].storeId);
        if (price.empty()) price = Plans[i].listPrice;
        // With no store price the weekly text reads "3 days free trial, then $3.99 per week". The
        // pattern is picked at run time, so fmt cannot check it while compiling, and a malformed
        // one in the table would throw here.
        _planDescriptions[i]->SetText(fmt::format(fmt::runtime(Plans[i].description), price));
        policy += fmt::format(fmt::runtime(Plans[i].policy), price);
    }
    _policyText->SetText(policy + RenewalPolicy);
}

void SubscriptionBaseOfferPopup::Subscribe(std::size_t plan) {
    // One purchase at a time: while one is pending, taps on the other plans are ignored too.
    if (_subscribeButtonClicked) return;
    PlayClickButtonAudio();
    // The lock is set before the purchase starts, so a result that comes back at once finds it in
    // place.
    SetPreloader(plan);
    Controllers().PurchaseController->BuyProduct(Plans[plan].product);
}

void SubscriptionBaseOfferPopup::SetPreloader(std::optional<std::size_t> plan) {
    _subscribeButtonClicked = plan.has_value();
    // An empty optional equals no index, so passing nullopt stops the loading state on all
    // buttons. With plan 1 of three, just the monthly button shows it.
    for (std::size_t i = 0; i < _planCount; ++i) _planButtons[i]->SetLoading(i == plan);
}

void SubscriptionBaseOfferPopup::OnPurchaseSucceeded(ProductTypes, const PurchaseReward&) {
    // A success that arrives with no tap pending here was started elsewhere and must not close
    // this offer.
    if (!_subscribeButtonClicked) return;
    Args<SubscriptionOfferPopupArgs>().OnSubscribe();
    SetPreloader(std::nullopt);
    ClosePopup();
}

void SubscriptionBaseOfferPopup::OnPurchaseFailed(PurchaseFailureReason reason) {
    // The popup stays open with its buttons freed, so the player can try again.
    SetPreloader(std::nullopt);
    ToastPurchaseFailure(reason);
}

}  // namespace tandix
