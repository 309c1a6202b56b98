#include "liveops/seasonal/SeasonalEventRewardPopup.h"

#include <fmt/core.h>

#include <charconv>

#include "ads/rewarded/RVButton.h"
#include "ads/skip_its/SkipItsController.h"
#include "ads/skip_its/UseSkipItsButton.h"
#include "core/ControllerManager.h"
#include "core/audio/ButtonSound.h"
#include "liveops/seasonal/SELeaderboardController.h"
#include "liveops/seasonal/SeasonalEventController.h"
#include "liveops/seasonal/SeasonalRewardTiles.h"
#include "platform/ui/Ui.h"
#include "player/network/wire/SeasonalEventProgressDTO.h"
#include "player/record/UserController.h"

namespace tandix {
namespace {

// A reward with an item, infinite lives on the tier itself, or the leaderboard's, is claimed as it is.
bool OffersDoubling(const SeasonalEventRewardPopupArgs& args) {
    return args.Type == SERewardType::EventReward && !args.Reward.HasMatchItemReward() &&
           args.Reward.InfiniteLifeRewardMinutes <= 0;
}

constexpr UseSkipItLocations SkipItLocation = UseSkipItLocations::HolidayEventRewardDouble;

/// The amount of a tile that doubles: gold "250" and boosters "+2"; lives, stickers and items do not.
std::optional<int> DoublingAmount(const std::string& text, std::string& prefix) {
    prefix = text.starts_with('+') ? "+" : "";
    const std::string_view digits = std::string_view(text).substr(prefix.size());
    int amount = 0;
    const auto [end, error] = std::from_chars(digits.data(), digits.data() + digits.size(), amount);
    if (error != std::errc() || end != digits.data() + digits.size() || digits.empty()) return std::nullopt;
    return amount;
}

}  // namespace

void SeasonalEventRewardCard::BuildLayout() {
    Add(Dialog("Reward",
               {
                   Stack({Rays(620).NoInput(), Stack({}).Bind(_rewards)}).MinSize(0, 420),
                   Label("", Theme::Body.Sized(44)).Lines(2).Bind(_description),
                   Label("", Theme::Heading.Sized(72)).SingleLine().Named("seasonal-rank").Bind(_rank),
                   Button("Claim").Shine().Named("claim").Bind(_big).OnTap(Action{this, [this] { Claim(false); }}),
                   View<RVButton>("Double").Named("double").Bind(_video),
                   View<UseSkipItsButton>().Bind(_skipIts),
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
                       .OnTap(Action{this,
                                     [this] {
                                         PlayButtonClick();
                                         _args.OnClaimReward(-1, false);
                                     }}),
               })
            .BindTitle(_title)
            .Ribbon(Theme::Orange)
            .Named("seasonal-reward"));
}

void SeasonalEventRewardCard::Arrange(const SeasonalEventRewardPopupArgs& args) {
    _args = args;
    _claiming = false;
    const SeasonalEventController& event = *Controllers().SeasonalEventController;
    const bool leaderboard = args.Type == SERewardType::Leaderboard;
    const bool grand = !leaderboard && args.RewardIndex == event.GetGrandPrizeTier() - 1;
    _rank->SetVisible(leaderboard);
    _description->SetVisible(leaderboard || grand);
    if (leaderboard) {
        _title->SetText("Leaderboard\nReward!");
        _description->SetText("You finished the event in the");
        _rank->SetText(fmt::format("Top {}%", args.Tier.topPercent));
    } else if (grand) {
        _title->SetText("Grand\nPrize!");
        _description->SetText("You reached the last tier of the event!");
    } else {
        _title->SetText("Reward");
    }
    ShowRewards();
    _continue->SetVisible(false);
    _spinner->SetVisible(false);
    _small->SetText("No, thanks");
    _small->SetWidgetName("claim");
    _small->SetVisible(false);
    _smallLater.Stop();
    const bool doubling = OffersDoubling(args);
    _video->SetVisible(doubling);
    _skipIts->SetVisible(doubling);
    _big->SetVisible(!doubling);
    _big->SetText("Claim");
    if (!doubling) return;
    // The button ignores taps only while a video it started is open, so a tap that finds no ad leaves doubling open.
    _skipIts->Setup(SkipItLocation, {_video.Get(), &RVButton::SetUseSkipIts});
    _video->Setup({.Placement = "EventReward2x",
                   .Text = "Double",
                   .UseSkipIts = Controllers().SkipItsController->UsesSkipItsAt(SkipItLocation),
                   .SkipItSource = "holiday_event_reward",
                   .OnRVWatched = {this, [this] { Claim(true); }}});
    _smallLater = Run(ShowSmallButtonLater());
}

Task SeasonalEventRewardCard::ShowSmallButtonLater() {
    co_await Seconds(1);
    if (!_claiming) _small->SetVisible(true);
}

// Each reward is a view of tiles, the tier's own first and then each additional one. The first view stands at twice
// the size when it comes alone, at one and a half beside a single additional reward (which takes that size too), and
// at the plain size among more. Each tile's number is kept, so that a doubled claim can count it up.
void SeasonalEventRewardCard::ShowRewards() {
    constexpr float PlainTile = 130, RoomWidth = 860;
    _rewards->Clear();
    _counts.clear();
    const std::size_t extras = _args.Reward.additionalRewards.size();
    const float firstScale = extras == 0 ? 2.0f : extras == 1 ? 1.5f : 1.0f;
    std::vector<std::pair<RewardEntry, float>> tiles;
    const auto add = [&tiles](const SeasonalEventRewardBase& reward, float scale) {
        for (RewardEntry& entry : SeasonalRewardEntries(reward)) tiles.emplace_back(std::move(entry), scale);
    };
    add(_args.Reward, firstScale);
    for (const SeasonalEventRewardBase& extra : _args.Reward.additionalRewards)
        add(extra, extras == 1 ? firstScale : 1.0f);

    Widget* rows = _rewards->Add(Column().Gap(PlainTile * 0.08f));
    Widget* row = nullptr;
    float used = RoomWidth;
    for (auto& [entry, scale] : tiles) {
        const float size = PlainTile * scale, gap = size * 0.14f;
        if (used + gap + size > RoomWidth) {
            row = rows->Add(Row().Gap(gap));
            used = -gap;
        }
        used += gap + size;
        Count count;
        row->Add(SeasonalRewardTile(entry, size, &count.label));
        if (const std::optional<int> amount = DoublingAmount(entry.text, count.prefix)) {
            count.amount = *amount;
            _counts.push_back(std::move(count));
        }
    }
}

// Every claim clicks, the one that follows a watched video too.
void SeasonalEventRewardCard::Claim(bool doubled) {
    if (_claiming) return;
    PlayButtonClick();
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

// Gold counts up to twice itself in 0.8 s, each booster in 0.5 s, and the number swells as it goes.
void SeasonalEventRewardCard::AfterRVRewardedDouble() {
    _smallLater.Stop();
    _video->SetVisible(false);
    _skipIts->SetVisible(false);
    _small->SetVisible(false);
    _big->SetVisible(false);
    _continue->SetVisible(true);
    for (const Count& count : _counts) {
        if (!count.label) continue;
        const bool gold = count.prefix.empty();
        const float seconds = gold ? 0.8f : 0.5f;
        LabelWidget* label = count.label.Get();
        label->Animate(
            static_cast<float>(count.amount), static_cast<float>(count.amount) * 2, seconds,
            [label, prefix = count.prefix](float n) { label->SetText(prefix + std::to_string(RoundToInt(n))); });
        label->TweenScale(gold ? 1.1f : 1.3f, gold ? 1.0f : 0.5f).Ease(Ease::OutBack);
    }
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
