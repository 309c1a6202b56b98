/*
 * Takes the points of a won level through an optional offer, books them and then hands out tier
 * rewards. ShowOffer either books at once or fixes _finalBoostMult and waits for a purchase, a
 * watched video or a refusal. Those paths meet in Book, which lets the first call through and
 * starts the bar. When the bar has filled, PresentRewards shows the unclaimed rewards, pausing on
 * _isShowingEventRewardPopup until OnClaimReward clears it.
 */
#include "liveops/seasonal/SeasonalEventLevelEndPopup.h"

#include <cmath>

#include <fmt/core.h>

#include "ads/rewarded/RVButton.h"
#include "ads/skip_its/SkipItsController.h"
#include "ads/skip_its/UseSkipItsButton.h"
#include "core/ControllerManager.h"
#include "core/theme/Icon.h"
#include "core/time/TimeController.h"
#include "economy/purchase/BuyButton.h"
#include "economy/purchase/OfferPopup.h"
#include "economy/purchase/PurchaseController.h"
#include "economy/rewards/RewardRow.h"
#include "liveops/seasonal/SeasonalEventController.h"
#include "liveops/seasonal/SeasonalEventProgressPanel.h"
#include "liveops/seasonal/SeasonalEventRewardPopup.h"
#include "liveops/seasonal/SeasonalRewardTiles.h"
#include "platform/ui/Ui.h"
#include "player/network/NetworkController.h"
#include "player/network/wire/SeasonalEventProgressDTO.h"
#include "player/record/UserController.h"

namespace tandix {
namespace {

SeasonalEventController& Seasonal() {
    return *Controllers().SeasonalEventController;
}

}  // namespace

void SeasonalEventLevelEndPopup::ArrangePopup() {
    _args = Args<SeasonalEventPopupArgs>();
    const SeasonalEventController& event = Seasonal();
    // The level's points over the offer, both shown only while an offer stands; the bar stays throughout.
    Add(Column({
                   Dialog(event.GetEventTitle(),
                          {
                              Row({Picture(event.GetEventIcon()).Size(150),
                                   Label(fmt::format("+{}", _args.SeasonalEventScore), Theme::Amount)
                                       .Named("seasonal-points")})
                                  .Gap(20),
                              Column({}).Gap(16).Bind(_offer),
                          })
                       .Ribbon(Theme::Blue)
                       .Hidden()
                       .Bind(_offerDialog),
                   View<SeasonalEventProgressPanel>(false).Bind(_panel),
               })
            .Gap(30)
            .At(Anchor::Center));
    // One card serves the rewards in turn; PresentRewards refills it and shows this cover around
    // it.
    Add(Stack({Dimmer(), View<SeasonalEventRewardCard>().Bind(_reward)}).Cover().Hidden().Bind(_rewardCover));
}

void SeasonalEventLevelEndPopup::OnStart() {
    // A level without points closes the popup before an offer, a booking or a reward.
    if (_args.SeasonalEventScore <= 0) return ClosePopup();
    ShowOffer();
}

void SeasonalEventLevelEndPopup::ShowOffer() {
    SeasonalEventController& event = Seasonal();
    const LevelEndOfferType offer = event.GetLevelEndOfferType(
        _args.SeasonalEventScore, _args.StartedWithIAPBoostActive, _args.StartedWithRVBoostActive);
    const int points = _args.SeasonalEventScore;
    const int base = _args.SeasonalEventBaseScore;
    // Without an offer the plain points are booked and the dialog stays hidden.
    if (offer == LevelEndOfferType::None) return Book(points);
    _offerDialog->SetVisible(true);

    UserController& player = *Controllers().UserController;
    if (offer == LevelEndOfferType::IAP) {
        player.OnShowIAPOfferPopup();
        // A whole-number quotient here, a fraction for the video: 15 on a base of 10 counts as 1.
        const int wholes = base == 0 ? 0 : points / base;
        // Points equal to the base add nothing to the offered multiplier. On a base of 10 with a
        // x3 bundle, 10 points give 0 + 3 = 3, while 20 points give 2 + 3 = 5.
        const float earned = points == base ? 0.0f : static_cast<float>(wholes);
        _finalBoostMult = earned + event.GetIAPMultiplier();
    } else {
        player.OnShowRVOfferPopup();
        // On a base of 10 with a x2 booster, 15 points give 1.5 + 2 = 3.5, so 35 points are
        // offered. A base of 0 makes this infinite, and the checks for a finite product below and
        // in OnOfferTaken catch that.
        const float earned = points == base ? 0.0f : static_cast<float>(points) / static_cast<float>(base);
        _finalBoostMult = earned + event.GetRVBoosterMult();
    }
    event.HoldLevelPoints(points);
    const float product = _finalBoostMult * static_cast<float>(base);
    // Clamped before the cast, because converting a float outside the range of int is undefined;
    // 2e9 still fits. The fraction is cut off: 3.25 on a base of 10 shows 32. OnOfferTaken repeats
    // this sum, so the two must change together for the promise to match the booking.
    const int bonus = std::isfinite(product) ? static_cast<int>(std::clamp(product, 0.0f, 2e9f)) : 0;
    // The event's picture stands between "Get" and the points.
    const Ui title = Row({Label("Get", Theme::Heading.Sized(52)), Picture(event.GetEventIcon()).Size(76),
                          Label(fmt::format("+{} Instead?", bonus), Theme::Heading.Sized(52))})
                         .Gap(8)
                         .Named("seasonal-offer-title");
    const auto multiplier = [](float value) {
        return Panel(Theme::Red.Plate(),
                     {Label(fmt::format("x<size=150%>{}", value), Theme::Heading.Sized(40)).SingleLine()})
            .Padding({20, 4});
    };
    // An empty sprite name gives an empty element, so the rows below can list the picture without
    // a check.
    const auto promo = [](const std::string& sprite, float size) {
        return sprite.empty() ? Ui() : Ui(Picture(sprite).Size(size));
    };
    Ui action;
    if (offer == LevelEndOfferType::IAP) {
        const SeasonalEventIAPBundleDTO& bundle = event.GetSeasonalEventBundleInfo(-1);
        const RewardEntries goods = SeasonalBundleEntries(event, bundle);
        action = Column({Row({promo(event.GetPromoContentGrpSprite(), 110), multiplier(event.GetIAPMultiplier()),
                              Label(fmt::format("Get a x{} event booster!", event.GetIAPMultiplier()), Theme::Body)
                                  .Lines(2)
                                  .Grow()})
                             .Gap(14),
                         Well({RewardRow(goods, 110, 4)}),
                         PriceButton(bundle.ProductType, &_buy).OnTap(this, &SeasonalEventLevelEndPopup::OnBuy)})
                     .Gap(14);
        // The raised points are booked when the controller reports the multiplier as bought, not
        // when the button is pressed.
        event.OnMatchMultiplierPurchased.Add(this, &SeasonalEventLevelEndPopup::OnOfferTaken);
    } else {
        constexpr UseSkipItLocations SkipItLocation = UseSkipItLocations::HolidayEventBoosterPopup;
        Handle<UseSkipItsButton> skipIts;
        action =
            Column({Row({promo(event.GetPromoContentGrpSprite(), 110), multiplier(event.GetRVBoosterMult()),
                         promo(event.GetPromoIconSprite(), 90)})
                        .Gap(14),
                    Label(fmt::format("Activate x{} booster for {}", event.GetRVBoosterMult(),
                                      TimeController::GetPrettyTimeText(event.GetBoosterDuration())),
                          Theme::Body)
                        .Lines(2),
                    View<RVButton>("Activate").Named("activate").Bind(_video), View<UseSkipItsButton>().Bind(skipIts)})
                .Gap(14);
        // Both handles are bound while the column above is built, so this has to follow it. The
        // skip-its button passes its changes on to the video button, whose starting state is set
        // next.
        skipIts->Setup(SkipItLocation, {_video.Get(), &RVButton::SetUseSkipIts});
        // A video here does not count toward the booster bar's videos of the day.
        _video->Setup({.Placement = "endLevelBoosterRV",
                       .Text = "Activate",
                       .UseSkipIts = Controllers().SkipItsController->UsesSkipItsAt(SkipItLocation),
                       .OnRVWatched = {this, [this] {
                                           // The multiple was fixed when the offer was shown, so
                                           // starting the booster first does not alter the sum
                                           // that OnOfferTaken works out.
                                           Seasonal().ActivateRVBooster();
                                           OnOfferTaken();
                                       }}});
    }
    _offer->Add(Card(Theme::Cream, {title, action,
                                    Button("No, thanks", Theme::Secondary)
                                        .Named("decline")
                                        .OnTap(this, &SeasonalEventLevelEndPopup::OnOfferRefused)})
                    .Gap(14));
}

// Followed from the press on, so that a purchase refused before it starts also gives the button back.
void SeasonalEventLevelEndPopup::OnBuy() {
    PlayClickButtonAudio();
    // Returns before subscribing, so a press without a connection leaves no failure handler
    // behind.
    if (!Controllers().NetworkController->IsNetworkConnected()) return;
    // The handler removes itself at the first failure, so a retry after it starts with a single
    // subscription. Book removes it when the points are booked.
    Controllers().PurchaseController->OnPurchaseItemFailed.Add(this, [this] {
        Controllers().PurchaseController->OnPurchaseItemFailed.RemoveAll(this);
        ToastTryAgainLater(false);
    });
    _buy->Buy("");  // the level end reports no shop entry; the offer popup does
}

void SeasonalEventLevelEndPopup::OnOfferTaken() {
    // Once the points are booked, a further report must not clear the offer or work out a new sum.
    if (_isBooked) return;
    _offer->Clear();
    const float product = _finalBoostMult * static_cast<float>(_args.SeasonalEventBaseScore);
    // A product that is not finite falls back to the points the level earned. For example, a base
    // of 0 in the video offer multiplies infinity by 0, which is not a number.
    Book(std::isfinite(product) ? static_cast<int>(std::clamp(product, 0.0f, 2e9f)) : _args.SeasonalEventScore);
}

void SeasonalEventLevelEndPopup::OnOfferRefused() {
    PlayClickButtonAudio();
    _offer->Clear();
    Book(_args.SeasonalEventScore);
}

void SeasonalEventLevelEndPopup::Book(int points) {
    // Sets the flag and tests its old value in one step, so this popup books one time even if
    // several paths arrive here.
    if (std::exchange(_isBooked, true)) return;
    SeasonalEventController& event = Seasonal();
    event.OnMatchMultiplierPurchased.RemoveAll(this);
    Controllers().PurchaseController->OnPurchaseItemFailed.RemoveAll(this);
    _offerDialog->SetVisible(false);
    // Score and tier are copied before BookLevelPoints runs, because the bar has to start from
    // where the player stood before this level.
    const SeasonalEventProgressDTO* progress = Controllers().UserController->GetSeasonalEventProgress();
    const int prevScore = progress ? progress->currentMatches : 0;
    const int prevIndex = progress ? progress->currentRewardIndex : 0;
    event.BookLevelPoints(points);
    // The rewards wait for the bar to fill. A presentation still running is stopped first, so two
    // never share the card.
    _panel->StartFillUI(prevScore, prevIndex, points, {this, [this] {
                                                           StopRewardTask();
                                                           _rewardTask = Run(PresentRewards());
                                                       }});
}

Task SeasonalEventLevelEndPopup::PresentRewards() {
    const SeasonalEventProgressDTO* progress = Controllers().UserController->GetSeasonalEventProgress();
    // Tiers below this index are reached: a value of 3 goes through rewards 0, 1 and 2. It is read
    // once, so the loop's end stays put while claims come in.
    const int reached = progress ? progress->currentRewardIndex : 0;
    for (int i = 0; i < reached; ++i) {
        // Read anew on each pass, as the record may have changed or gone while the last card was
        // waiting.
        progress = Controllers().UserController->GetSeasonalEventProgress();
        if (!progress) break;
        const auto& claimed = progress->seasonalEventClaimedRewardIndexes;
        const SeasonalEventReward* reward = Seasonal().GetReward(i);
        // The walk starts at tier 0, so a reward left unclaimed after an earlier level is
        // presented too.
        if (!reward || std::ranges::find(claimed, i) != claimed.end()) continue;
        SeasonalEventRewardPopupArgs args;
        args.RewardIndex = i;
        args.Reward = *reward;
        args.OnClaimReward = {this, &SeasonalEventLevelEndPopup::OnClaimReward};
        _reward->Arrange(args);
        _rewardCover->SetVisible(true);
        _reward->SetScale(0);
        _reward->TweenScale(1, 0.35f).Ease(Ease::OutBack);
        // Set before the wait below, which would otherwise end at once and hide the card.
        _isShowingEventRewardPopup = true;
        co_await Until([this] { return !_isShowingEventRewardPopup; });
        _rewardCover->SetVisible(false);
    }
    // Also reached when there was nothing to claim, so the filled bar stays in view for a moment
    // before the popup closes.
    co_await Seconds(0.5f);
    ClosePopup();
}

// A stopped presentation takes its reward card away with it.
void SeasonalEventLevelEndPopup::StopRewardTask() {
    _rewardTask.Stop();
    _rewardCover->SetVisible(false);
    // Cleared so that the back button no longer tries to claim from the hidden card.
    _isShowingEventRewardPopup = false;
}

void SeasonalEventLevelEndPopup::OnHandleBackButton() {
    if (_isShowingEventRewardPopup) _reward->ClaimPlainly();
}

void SeasonalEventLevelEndPopup::OnClaimReward(int index, bool doubled) {
    if (index >= 0) Controllers().UserController->OnClaimSeasonalEventReward(index, doubled);
    // A doubled claim leaves the flag set, so PresentRewards keeps waiting while the card carries
    // on. A later call with `doubled` false ends the wait, and a negative index lets it do so
    // without claiming again.
    if (doubled) return _reward->AfterRVRewardedDouble();
    _isShowingEventRewardPopup = false;
}

}  // namespace tandix
