#include "liveops/seasonal/SeasonalEventLevelEndPopup.h"

#include <cmath>

#include <fmt/core.h>

#include "core/ControllerManager.h"
#include "core/time/TimeController.h"
#include "economy/purchase/BuyButton.h"
#include "economy/purchase/PurchaseController.h"
#include "liveops/seasonal/SeasonalEventController.h"
#include "liveops/seasonal/SeasonalEventProgressDTO.h"
#include "liveops/seasonal/SeasonalEventProgressPanel.h"
#include "liveops/seasonal/SeasonalEventRewardPopup.h"
#include "platform/ui/Ui.h"
#include "player/network/NetworkController.h"
#include "player/record/UserController.h"
#include "ui/widgets/InformationTextController.h"
#include "ui/widgets/RVButton.h"

namespace tandix {
namespace {

SeasonalEventController& Seasonal() {
    return *Controllers().SeasonalEventController;
}

}  // namespace

void SeasonalEventLevelEndPopup::ArrangePopup() {
    _args = Args<SeasonalEventPopupArgs>();
    const SeasonalEventController& event = Seasonal();
    Add(Column({
                   Dialog(event.GetEventTitle(),
                          {
                              Row({Picture(event.GetEventIcon()).Size(150),
                                   Label(fmt::format("+{}", _args.SeasonalEventScore), Theme::Amount)
                                       .Named("seasonal-points")
                                       .Bind(_points)})
                                  .Gap(20),
                              Label(event.GetMatchesName() + " earned in this level", Theme::Body).Lines(2),
                              Column({}).Gap(16).Bind(_offer),
                          })
                       .Ribbon(Theme::Blue),
                   View<SeasonalEventProgressPanel>(false).Bind(_panel),
               })
            .Gap(30)
            .At(Anchor::Center));
    Add(Stack({Dimmer(), View<SeasonalEventRewardCard>().Bind(_reward)}).Cover().Hidden().Bind(_rewardCover));
}

void SeasonalEventLevelEndPopup::OnStart() {
    if (_args.SeasonalEventScore <= 0) return ClosePopup();
    ShowOffer();
}

void SeasonalEventLevelEndPopup::ShowOffer() {
    SeasonalEventController& event = Seasonal();
    const LevelEndOfferType offer = event.GetLevelEndOfferType(
        _args.SeasonalEventScore, _args.StartedWithIAPBoostActive, _args.StartedWithRVBoostActive);
    const int points = _args.SeasonalEventScore;
    const int base = _args.SeasonalEventBaseScore;
    if (offer == LevelEndOfferType::None) return Book(points);

    UserController& player = *Controllers().UserController;
    if (offer == LevelEndOfferType::IAP) {
        player.OnShowIAPOfferPopup();
        // A whole-number quotient here, a fraction for the video: 15 on a base of 10 counts as 1.
        const float earned = points == base || base == 0 ? 0.0f : static_cast<float>(points / base);
        _finalBoostMult = earned + event.GetIAPMultiplier();
    } else {
        player.OnShowRVOfferPopup();
        const float earned = points == base ? 0.0f : static_cast<float>(points) / static_cast<float>(base);
        _finalBoostMult = earned + event.GetRVBoosterMult();
    }
    const float product = _finalBoostMult * static_cast<float>(base);
    const int bonus = std::isfinite(product) ? static_cast<int>(std::clamp(product, 0.0f, 2e9f)) : 0;
    const std::string title = fmt::format("Get +{} Instead?", bonus);
    Ui action;
    if (offer == LevelEndOfferType::IAP) {
        const SeasonalEventIAPBundleDTO& bundle = event.GetSeasonalEventBundleInfo(-1);
        action = Column({Label(fmt::format("Get a x{} event booster!", event.GetIAPMultiplier()), Theme::Body),
                         PriceButton(bundle.ProductType, &_buy)
                             .OnTap(Action{this, [this] {
                                               if (!Controllers().NetworkController->IsNetworkConnected()) return;
                                               _buy->Buy("event_iap_popup");
                                           }})});
        event.OnMatchMultiplierPurchased.Add(this, &SeasonalEventLevelEndPopup::OnOfferTaken);
        Controllers().PurchaseController->OnPurchaseItemFailed.Add(
            this, [] { Controllers().InformationTextController->ShowInfoText("Please try again later!"); });
    } else {
        action = Column({Label(fmt::format("Activate x{} booster for {}", event.GetRVBoosterMult(),
                                           TimeController::GetPrettyTimeText(event.GetBoosterDuration())),
                               Theme::Body)
                             .Lines(2),
                         View<RVButton>("Activate").Named("activate").Bind(_video)});
        _video->Setup(
            {.Placement = "endLevelBoosterRV", .Text = "Activate", .OnRVWatched = {this, [this] {
                                                                                       Seasonal().ActivateRVBooster();
                                                                                       OnOfferTaken();
                                                                                   }}});
    }
    _offer->Add(Card(Theme::Cream, {Label(title, Theme::Heading.Sized(48)).Named("seasonal-offer-title"), action,
                                    Button("No, thanks", Theme::Secondary)
                                        .Named("decline")
                                        .OnTap(this, &SeasonalEventLevelEndPopup::OnOfferRefused)})
                    .Gap(14));
}

void SeasonalEventLevelEndPopup::OnOfferTaken() {
    if (_isBooked) return;
    _offer->Clear();
    const float product = _finalBoostMult * static_cast<float>(_args.SeasonalEventBaseScore);
    Book(std::isfinite(product) ? static_cast<int>(std::clamp(product, 0.0f, 2e9f)) : _args.SeasonalEventScore);
}

void SeasonalEventLevelEndPopup::OnOfferRefused() {
    PlayClickButtonAudio();
    _offer->Clear();
    Book(_args.SeasonalEventScore);
}

void SeasonalEventLevelEndPopup::Book(int points) {
    if (std::exchange(_isBooked, true)) return;
    SeasonalEventController& event = Seasonal();
    event.OnMatchMultiplierPurchased.RemoveAll(this);
    Controllers().PurchaseController->OnPurchaseItemFailed.RemoveAll(this);
    _points->SetText(fmt::format("+{}", points));
    const SeasonalEventProgressDTO* progress = Controllers().UserController->GetSeasonalEventProgress();
    const int prevScore = progress ? progress->currentMatches : 0;
    const int prevIndex = progress ? progress->currentRewardIndex : 0;
    if (event.IsEventActive()) event.IncrementLeaderboardScore(points);
    Controllers().UserController->IncrementSeasonalEventMatches(points);
    _panel->StartFillUI(prevScore, prevIndex, points, {this, [this] {
                                                           _rewardTask.Stop();
                                                           _rewardTask = Run(PresentRewards());
                                                       }});
}

Task SeasonalEventLevelEndPopup::PresentRewards() {
    const SeasonalEventProgressDTO* progress = Controllers().UserController->GetSeasonalEventProgress();
    const int reached = progress ? progress->currentRewardIndex : 0;
    for (int i = 0; i < reached; ++i) {
        progress = Controllers().UserController->GetSeasonalEventProgress();
        if (!progress) break;
        const auto& claimed = progress->seasonalEventClaimedRewardIndexes;
        const SeasonalEventReward* reward = Seasonal().GetReward(i);
        if (!reward || std::ranges::find(claimed, i) != claimed.end()) continue;
        SeasonalEventRewardPopupArgs args;
        args.RewardIndex = i;
        args.Reward = *reward;
        args.OnClaimReward = {this, &SeasonalEventLevelEndPopup::OnClaimReward};
        _reward->Arrange(args);
        _rewardCover->SetVisible(true);
        _isShowingEventRewardPopup = true;
        co_await Until([this] { return !_isShowingEventRewardPopup; });
        _rewardCover->SetVisible(false);
    }
    co_await Seconds(0.5f);
    ClosePopup();
}

void SeasonalEventLevelEndPopup::OnClaimReward(int index, bool doubled) {
    if (index >= 0) Controllers().UserController->OnClaimSeasonalEventReward(index, doubled);
    if (doubled) return _reward->AfterRVRewardedDouble();
    _isShowingEventRewardPopup = false;
}

}  // namespace tandix
