#include "liveops/seasonal/SeasonalEventMainPopup.h"

#include <fmt/core.h>

#include "core/ControllerManager.h"
#include "core/time/TimeController.h"
#include "liveops/seasonal/SELeaderboardController.h"
#include "liveops/seasonal/SeasonalEventController.h"
#include "liveops/seasonal/SeasonalEventMenuPopupArgs.h"
#include "liveops/seasonal/SeasonalEventProgressDTO.h"
#include "liveops/seasonal/SeasonalEventProgressPanel.h"
#include "liveops/seasonal/SeasonalRewardTiles.h"
#include "platform/ui/Ui.h"
#include "player/record/UserController.h"
#include "ui/popup/PopupController.h"
#include "ui/theme/Icon.h"
#include "ui/widgets/RVButton.h"

namespace tandix {
namespace {

constexpr const char* Screen = "SeasonalEventMainPopup";
constexpr const char* BoosterProduct = "seasonalEventBooster";
constexpr const char* BonusProduct = "seasonalEventBooster_bonusMultiplier";

SeasonalEventController& Seasonal() {
    return *Controllers().SeasonalEventController;
}

UserController& Gamer() {
    return *Controllers().UserController;
}

std::string AddText() {
    return "Add " + TimeController::GetPrettyTimeText(Seasonal().GetBoosterDuration());
}

}  // namespace

// The booster bar

void SeasonalEventBoosterBar::BuildLayout() {
    const SeasonalEventController& event = Seasonal();
    Add(Card(Theme::Cream,
             {
                 Row({Picture("⚡").Size(90),
                      Column({Label("Booster", Theme::Heading.Sized(44)).Plain(),
                              ProgressBar(0, Theme::Orange).Height(48).FillWidth().Bind(_slider),
                              Label("", Theme::Body.Sized(34)).Named("booster-time").Bind(_timer)})
                          .Gap(4)
                          .Grow(),
                      Label("", Theme::Amount).Named("booster-multiplier").Bind(_multiplier)})
                     .Gap(16),
                 Row({Button(fmt::format("{}   {}", AddText(), event.GetBoosterCoinCost()), Theme::Pay)
                          .WithIcon(Icon::Coin)
                          .Named("booster-gold")
                          .Bind(_gold)
                          .OnTap(this, &SeasonalEventBoosterBar::OnGoldStart),
                      View<RVButton>(AddText()).Named("booster-video").Bind(_video),
                      Button("Full", Theme::Grey).Named("booster-full").Bind(_inactive)})
                     .Gap(16),
                 Row({Label("", Theme::Body).Named("bonus-amount").Bind(_bonusAmount).Grow(),
                      Button("", Theme::Pay)
                          .WithIcon(Icon::Coin)
                          .Named("bonus-buy")
                          .Bind(_bonusBuy)
                          .OnTap(this, &SeasonalEventBoosterBar::OnBonusBought)})
                     .Gap(16)
                     .Bind(_bonus),
             })
            .Gap(10)
            .FillWidth());
    _video->Setup(
        {.Placement = "boosterRV", .Text = AddText(), .OnRVWatched = {this, &SeasonalEventBoosterBar::OnVideoWatched}});
}

void SeasonalEventBoosterBar::OnEnable() {
    Seasonal().OnUpdateTimers.Add(this, &SeasonalEventBoosterBar::OnTimer);
    Seasonal().OnBoosterReset.Add(this, &SeasonalEventBoosterBar::Arrange);
    Arrange();
}

void SeasonalEventBoosterBar::OnDisable() {
    Seasonal().OnUpdateTimers.RemoveAll(this);
    Seasonal().OnBoosterReset.RemoveAll(this);
}

void SeasonalEventBoosterBar::OnTimer(int) {
    Arrange();
}

void SeasonalEventBoosterBar::Arrange() {
    if (!_slider) return;
    SeasonalEventController& event = Seasonal();
    const bool running = event.IsRVBoosterActive();
    const int left = event.GetRemainingTimestampToRVBoosterFinish();
    const int most = event.GetBoosterMaxTime();
    _multiplier->SetText(fmt::format("x{}", std::max(event.GetCurrentRVBoosterMult(), event.GetRVBoosterMult())));
    _slider->SetValue(running && most > 0 ? static_cast<float>(left) / static_cast<float>(most) : 0.0f);
    _timer->SetText(running ? TimeController::GetPrettyTimeText(left, false, true) + " left" : "Not active");

    // The bonus steps, while a booster runs.
    const bool bonus = event.HasBonusMultipliers() && left > 0;
    _bonus->SetVisible(bonus);
    if (bonus) {
        const bool atMost = event.IsAtMaxBonusMultiplier();
        _bonusAmount->SetText(atMost ? "Top multiplier reached!"
                                     : fmt::format("Raise it to x{}", event.GetNextBonusMultiplierAmount()));
        _bonusBuy->SetText(fmt::format("{}", event.GetNextBonusMultiplierGoldCost()));
        _bonusBuy->SetVisible(!atMost);
    }

    // Start buttons: room for one more activation, then only gold up to the most time, then none.
    const int duration = event.GetBoosterDuration();
    const SeasonalEventProgressDTO* progress = Gamer().GetSeasonalEventProgress();
    const int videos = progress ? progress->rvBoosterActivations : 0;
    bool video = false, gold = false, full = false;
    if (left <= most - duration) {
        video = event.GetUseRvToStartBoosterBar() && videos < event.GetBoosterRVLimit() &&
                left < event.GetBoosterRVMaxTime();
        gold = !video;
    } else if (left < most) {
        gold = true;
    } else {
        full = true;
    }
    _video->SetVisible(video);
    _gold->SetVisible(gold);
    _gold->SetInteractable(event.GetUseRvToStartBoosterBar() || Gamer().GetGold() >= event.GetBoosterCoinCost());
    _inactive->SetVisible(full);
}

void SeasonalEventBoosterBar::OnGoldStart() {
    SeasonalEventController& event = Seasonal();
    const int cost = event.GetBoosterCoinCost();
    if (Gamer().GetGold() < cost) return Popups().TriggerOpenStore();
    Gamer().ConsumeGold(cost, BoosterProduct, BoosterProduct, BoosterProduct, BoosterProduct);
    event.ActivateRVBooster();
    Arrange();
}

// A video on this bar counts toward the day's limit.
void SeasonalEventBoosterBar::OnVideoWatched() {
    const SeasonalEventProgressDTO* progress = Gamer().GetSeasonalEventProgress();
    if (progress) {
        SeasonalEventProgressDTO changed = *progress;
        ++changed.rvBoosterActivations;
        Gamer().SetSeasonalEventProgressDTO(changed);
    }
    Seasonal().ActivateRVBooster();
    Arrange();
}

void SeasonalEventBoosterBar::OnBonusBought() {
    SeasonalEventController& event = Seasonal();
    const int cost = event.GetNextBonusMultiplierGoldCost();
    if (cost <= 0) return;
    if (Gamer().GetGold() < cost) return Popups().TriggerOpenStore();
    Gamer().ConsumeGold(cost, BonusProduct, fmt::format("{}", event.GetNextBonusMultiplierAmount()), BonusProduct,
                        BonusProduct);
    event.PurchasedBonusBoosterMultiplier();
    Arrange();
}

// The event popup

void SeasonalEventMainPopup::ArrangePopup() {
    SeasonalEventController& event = Seasonal();
    const bool iapRunning = event.IsIAPMultiplierPurchased();
    const Ui iap = iapRunning
                       ? Ui(Pill({Label(fmt::format("x{} bought multiplier", event.GetIAPMultiplier()), Theme::Body)}))
                       : Ui(Button(fmt::format("Get x{} for hours!", event.GetIAPMultiplier()), Theme::Pay)
                                .Named("seasonal-multiplier")
                                .OnTap(this, &SeasonalEventMainPopup::OnBuyMultiplier));
    const UiList content = {
        Row({Button("Rewards", Theme::Green)
                 .Named("tab-rewards")
                 .Bind(_rewardsTab)
                 .OnTap(Action{this, [this] { ShowTab(false); }}),
             Button("Leaderboard", Theme::Blue)
                 .Named("tab-leaderboard")
                 .Bind(_leaderboardTab)
                 .OnTap(Action{this, [this] { ShowTab(true); }})})
            .Gap(20),
        View<SeasonalEventProgressPanel>(true),
        Stack({Picture(StyledPicture(event, Screen, "Backdrop", "🌲")).Size(700).NoInput(), Stack({}).Bind(_list)})
            .Size(880, 760),
        View<SeasonalEventBoosterBar>().Width(880),
        iap,
    };
    Add(Dialog(event.GetEventTitle(), content)
            .Ribbon(Theme::Red)
            .OnClose(this, &SeasonalEventMainPopup::OnCloseButtonClicked)
            .Named("seasonal-main"));
    ShowTab(event.IsGrandPrizeClaimed());
}

void SeasonalEventMainPopup::ShowTab(bool leaderboard) {
    _list->Clear();
    _list->Add(leaderboard ? LeaderboardList() : RewardList());
    _rewardsTab->SetSwatch(leaderboard ? Theme::Grey : Theme::Green);
    _leaderboardTab->SetSwatch(leaderboard ? Theme::Blue : Theme::Grey);
}

Ui SeasonalEventMainPopup::RewardList() {
    const SeasonalEventController& event = Seasonal();
    const SeasonalEventProgressDTO* progress = Gamer().GetSeasonalEventProgress();
    const int reached = progress ? progress->currentRewardIndex : 0;
    UiList rows;
    const int tiers = event.GetGrandPrizeTier();
    for (int i = tiers - 1; i >= 0; --i) {
        const SeasonalEventReward* reward = event.GetReward(i);
        const bool claimed = progress && std::ranges::find(progress->seasonalEventClaimedRewardIndexes, i) !=
                                             progress->seasonalEventClaimedRewardIndexes.end();
        const bool unlocked = i < reached;
        const bool grand = i == tiers - 1;
        rows.push_back(Card(grand      ? Theme::Yellow
                            : unlocked ? Theme::Green
                                       : Theme::Cream,
                            {Pill({Label(std::to_string(i + 1), Theme::Heading.Sized(40)).Plain()}).Width(96),
                             Label(fmt::format("{}", event.GetMatchScoreReq(i)), Theme::Heading.Sized(44)).Width(150),
                             RewardRow(SeasonalRewardEntries(*reward), 96, 4).Grow(),
                             claimed ? Picture(Icon::Check).Size(70) : Spacer(70)})
                           .Horizontal()
                           .Gap(12)
                           .FillWidth());
    }
    return Scroll(rows).Gap(10).Cover().Named("seasonal-tiers");
}

Ui SeasonalEventMainPopup::LeaderboardList() {
    SELeaderboardController& board = *Controllers().SELeaderboardController;
    const int count = board.GetLeaderboardTiersCount();
    const int achieved = board.GetTierAchieved();
    const int percent = board.GetPercentToDisplay();
    UiList rows = {Label(fmt::format("Your score: {}", board.GetLeaderboardScore()), Theme::Heading.Sized(48))};
    for (int t = 1; t <= count; ++t) {
        const SELeaderboardTier* tier = board.GetLeaderboardTier(t);
        if (!tier) continue;
        const bool locked = tier->topPercent < percent;
        const bool mine = achieved == t;
        rows.push_back(Card(mine     ? Theme::Yellow
                            : locked ? Theme::Grey
                                     : Theme::Cream,
                            {Label(fmt::format("Top {}%", tier->topPercent), Theme::Heading.Sized(44)).Width(220),
                             Column({ProgressBar(board.GetProgressInTier(t), Theme::Blue).Height(36).FillWidth(),
                                     mine ? Label(fmt::format("You: {}%", percent), Theme::Body) : Ui()})
                                 .Grow(),
                             RewardRow(SeasonalRewardEntries(tier->displayReward), 90, 3).Width(330)})
                           .Horizontal()
                           .Gap(12)
                           .FillWidth());
    }
    return Scroll(rows).Gap(10).Cover().Named("seasonal-leaderboard");
}

void SeasonalEventMainPopup::OnBuyMultiplier() {
    PlayClickButtonAudio();
    ClosePopup(true, {Unowned, [] { Controllers().SeasonalEventController->TryShowIAPMultiplierPopup(true); }});
}

}  // namespace tandix
