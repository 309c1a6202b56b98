#include "liveops/seasonal/SeasonalEventRewardPopup.h"

#include <fmt/core.h>

#include "core/ControllerManager.h"
#include "liveops/seasonal/SELeaderboardController.h"
#include "liveops/seasonal/SeasonalEventController.h"
#include "liveops/seasonal/SeasonalEventProgressDTO.h"
#include "liveops/seasonal/SeasonalRewardTiles.h"
#include "platform/ui/Ui.h"
#include "player/record/UserController.h"
#include "ui/widgets/RVButton.h"

namespace tandix {
namespace {

// A reward with an item, infinite lives on the tier itself, or the leaderboard's, is claimed as it is.
bool OffersDoubling(const SeasonalEventRewardPopupArgs& args) {
    return args.Type == SERewardType::EventReward && !args.Reward.HasAnyMatchItemReward() &&
           args.Reward.InfiniteLifeRewardMinutes <= 0;
}

SeasonalEventRewardBase Doubled(SeasonalEventRewardBase reward) {
    reward.GoldRewardAmount *= 2;
    for (PowerUpDTO& booster : reward.PowerUpRewardList) booster.powerUpAmount *= 2;
    return reward;
}

}  // namespace

void SeasonalEventRewardCard::BuildLayout() {
    Add(Dialog("Reward",
               {
                   Stack({Rays(620).NoInput(), Stack({}).Bind(_rewards)}).Height(420),
                   Label("", Theme::Body.Sized(44)).Lines(2).Bind(_description),
                   Button("Claim").Shine().Named("claim").Bind(_big).OnTap(Action{this, [this] { Claim(false); }}),
                   View<RVButton>("Double").Named("double").Bind(_video),
                   Spinner().Size(90).Hidden().Bind(_spinner),
                   Button("No, thanks", Theme::Secondary)
                       .Named("claim")
                       .Hidden()
                       .Bind(_small)
                       .OnTap(this, &SeasonalEventRewardCard::OnSmallClicked),
                   Button("Continue")
                       .Named("continue")
                       .Hidden()
                       .Bind(_continue)
                       .OnTap(Action{this, [this] { _args.OnClaimReward(-1, false); }}),
               })
            .BindTitle(_title)
            .Ribbon(Theme::Orange)
            .Named("seasonal-reward"));
}

void SeasonalEventRewardCard::Arrange(const SeasonalEventRewardPopupArgs& args) {
    _args = args;
    _rewardedAdClicked = _claiming = false;
    const SeasonalEventController& event = *Controllers().SeasonalEventController;
    if (args.Type == SERewardType::Leaderboard) {
        _title->SetText("Leaderboard\nReward!");
        _description->SetText(fmt::format("You finished in the Top {}%!", args.Tier.topPercent));
    } else if (args.RewardIndex == event.GetGrandPrizeTier() - 1) {
        _title->SetText("Grand\nPrize!");
        _description->SetText("You reached the last tier of the event!");
    } else {
        _title->SetText("Reward");
        _description->SetText(fmt::format("Tier {} reached!", args.RewardIndex + 1));
    }
    ShowRewards(1);
    _continue->SetVisible(false);
    _spinner->SetVisible(false);
    _small->SetText("No, thanks");
    _small->SetWidgetName("claim");
    const bool doubling = OffersDoubling(args);
    _video->SetVisible(doubling);
    _small->SetVisible(doubling);
    _big->SetVisible(true);
    _big->SetText("Claim");
    if (doubling) {
        _video->Setup({.Placement = "EventReward2x",
                       .Text = "Double",
                       .OnRVWatched = {this, [this] { Claim(true); }},
                       .OnMissed = {this, [this] { _rewardedAdClicked = false; }},
                       .OnFailed = {this, [this] { _rewardedAdClicked = false; }},
                       .OnButtonClicked = {this, &SeasonalEventRewardCard::OnVideoClicked}});
        _big->SetVisible(false);
    }
}

void SeasonalEventRewardCard::ShowRewards(int factor) {
    _rewards->Clear();
    RewardEntries entries;
    const auto add = [&](const SeasonalEventRewardBase& reward) {
        const RewardEntries more = SeasonalRewardEntries(factor == 2 ? Doubled(reward) : reward);
        entries.insert(entries.end(), more.begin(), more.end());
    };
    add(_args.Reward);
    for (const SeasonalEventRewardBase& extra : _args.Reward.additionalRewards) add(extra);
    const float size = entries.size() <= 1 ? 300 : entries.size() == 2 ? 220 : 150;
    _rewards->Add(RewardRow(entries, size, 3));
}

// No video shown: the mark is cleared at once, so that doubling stays open for this reward.
void SeasonalEventRewardCard::OnVideoClicked() {
    if (_rewardedAdClicked) return;
    _rewardedAdClicked = _video->CanPay();
}

void SeasonalEventRewardCard::Claim(bool doubled) {
    if (_claiming) return;
    if (_args.Type == SERewardType::EventReward) {
        _claiming = !doubled;
        _args.OnClaimReward(_args.RewardIndex, doubled);
        return;
    }
    _claiming = true;
    _spinner->SetVisible(true);
    _big->SetInteractable(false);
    const SeasonalEventProgressDTO* progress = Controllers().UserController->GetSeasonalEventProgress();
    Controllers().SELeaderboardController->ClaimLeaderboardReward(
        progress ? progress->eventID : std::string(), _args.Reward,
        {this, &SeasonalEventRewardCard::OnLeaderboardResult});
}

void SeasonalEventRewardCard::OnLeaderboardResult(bool success) {
    _claiming = false;
    _spinner->SetVisible(false);
    _big->SetInteractable(true);
    if (success) {
        _args.OnClaimLeaderboardReward(true, _args.Tier.tier);
        return OnFinished();
    }
    _big->SetText("Retry");
    _small->SetText("Try Later");
    _small->SetWidgetName("later");
    _small->SetVisible(true);
}

void SeasonalEventRewardCard::OnSmallClicked() {
    if (_args.Type == SERewardType::EventReward) return Claim(false);
    if (_claiming) return;
    // Put off: the final reward stays open and is offered at the next check.
    _args.OnClaimLeaderboardReward(false, 0);
    OnFinished();
}

void SeasonalEventRewardCard::AfterRVRewardedDouble() {
    _video->SetVisible(false);
    _small->SetVisible(false);
    _big->SetVisible(false);
    _continue->SetVisible(true);
    ShowRewards(2);
}

void SeasonalEventRewardPopup::ArrangePopup() {
    Add(View<SeasonalEventRewardCard>().Bind(_card));
    _card->Arrange(Args<SeasonalEventRewardPopupArgs>());
    _card->OnFinished = {this, [this] { ClosePopup(); }};
}

void SeasonalEventRewardPopup::OnHandleBackButton() {
    _card->ClaimPlainly();
}

}  // namespace tandix
