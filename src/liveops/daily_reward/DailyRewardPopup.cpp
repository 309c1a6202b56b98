/*
 * Shows the seven-day login cycle and sends the claim for the day named in the popup's arguments.
 * `BuildLayout` makes the cells and binds their widgets into `_cells`; `ArrangePopup` then dresses
 * them for that day, so it needs the layout first. A tap on the button goes through
 * `ClaimDailyReward` and comes back in `OnClaimDailyReward`, which reports success and closes. The
 * reward it reports is the one looked up while arranging, not one read from the response.
 */
#include "liveops/daily_reward/DailyRewardPopup.h"

#include <fmt/format.h>

#include "core/ControllerManager.h"
#include "core/support/SupportLogController.h"
#include "core/theme/Icon.h"
#include "economy/boosters/PowerUpController.h"
#include "liveops/daily_reward/DailyRewardController.h"
#include "liveops/daily_reward/DailyRewardPopupArgs.h"
#include "platform/ui/Ui.h"
#include "platform/ui/widgets/LabelWidget.h"
#include "platform/ui/widgets/PanelWidget.h"
#include "player/network/NetworkController.h"
#include "player/network/wire/RewardRecords.h"
#include "ui/generic/MessagePopup.h"
#include "ui/popup/PopupController.h"

namespace tandix {
namespace {

constexpr Color InnerNormal = Color::Hex(0x232323), OuterNormal = Color::Hex(0x3A3A3A);
constexpr Color InnerClaim = Color::Hex(0x2E3B13), OuterClaim = Color::Hex(0x8CB042);

// The day titles and the reward texts, each as seen on a passed or coming day and on the day to claim.
constexpr TextStyle DayTitleNormal = Theme::Small.Colored(Color::Hex(0xB9B9B9));
constexpr TextStyle DayTitleClaim = Theme::Small.Colored(Color::Hex(0xE6FFB0));
constexpr TextStyle RewardTextNormal = Theme::Small.Sized(34).Colored(Color::Hex(0xFFFFFF));
constexpr TextStyle RewardTextClaim = Theme::Small.Sized(34).Colored(Color::Hex(0xFFE066));

// The reveal waits 0.2 seconds and runs for 0.8, so today's reward is fully shown 1 second after
// arranging.
constexpr float RevealDelay = 0.2f, RevealSeconds = 0.8f;

/// Tested again once the popup has gone: a connection that came back in the meantime means the backend was at fault.
const char* ConnectionMessage() {
    return Controllers().NetworkController->IsNetworkConnected() ? "Server Error!\nTry Again Later" : "No Connection!";
}

// A type without a configuration still gets a picture, the hint icon, so the row of icons keeps
// one entry for every booster in the reward.
const char* BoosterIcon(PowerUpTypes type) {
    const PowerUpConfig* config = Controllers().PowerUpController->GetAppropriatePowerUpConfigFromType(type);
    return config ? config->PowerUpSpriteSmall : Icon::Hint;
}

}  // namespace

// Builds one day's cell and binds its widgets into `cell`, an element of `_cells` that lives as
// long as the popup. The gold and booster labels are created even when there is nothing to write
// in them, hidden and empty, because `ArrangeCells` styles both on every cell without testing
// them.
Ui DailyRewardPopup::DayCellUi(int day, DayCell& cell) {
    const DailyReward reward = Controllers().DailyRewardController->GetAppropriateDailyReward(day);
    const bool isBig = day == Days;
    UiList icons;
    if (reward.GoldRewardAmount > 0) icons.push_back(Picture(Icon::Coin).Size(isBig ? 96 : 84));
    for (const PowerUpDTO& powerUp : reward.PowerUpRewardList) {
        icons.push_back(Picture(BoosterIcon(powerUp.powerUpType)).Size(isBig ? 96 : 84));
    }
    // A single kind is named with its amount, such as "Booster x2" when its configuration is
    // missing. Several kinds are only counted, whatever their amounts: three entries of 2 each
    // read "All 3 boosters". With no boosters the text stays empty, which hides the label below.
    std::string boosters;
    if (reward.PowerUpRewardList.size() == 1) {
        const PowerUpDTO& powerUp = reward.PowerUpRewardList.front();
        const PowerUpConfig* config =
            Controllers().PowerUpController->GetAppropriatePowerUpConfigFromType(powerUp.powerUpType);
        boosters = fmt::format("{} x{}", config ? config->PowerUpName : "Booster", powerUp.powerUpAmount);
    } else if (!reward.PowerUpRewardList.empty()) {
        boosters = fmt::format("All {} boosters", reward.PowerUpRewardList.size());
    }
    const char* chest = isBig ? Icon::ChestPurple : day == 6 ? Icon::ChestOrange : Icon::Chest;
    // The outer panel's padding of 6 leaves its colour visible around the inner one, which makes
    // the cell's frame.
    return Panel(
               PanelStyle::Flat(OuterNormal, 30),
               {Panel(
                    PanelStyle::Flat(InnerNormal, 24),
                    {Column(
                         {Label(fmt::format("Day {}", day), DayTitleNormal).SingleLine().Bind(cell.title),
                          Stack(
                              {Picture(chest).Size(isBig ? 150 : 120).Bind(cell.chest),
                               Row(icons).Gap(6).Bind(cell.reward),
                               Picture(Icon::CheckGreen).Size(64).At(Anchor::BottomRight, -4, 4).Bind(cell.checkMark)})
                              .Size(isBig ? 460 : 200, isBig ? 150 : 120),
                          reward.GoldRewardAmount > 0
                              ? Label(fmt::format("{} Gold", reward.GoldRewardAmount), RewardTextNormal)
                                    .SingleLine()
                                    .Bind(cell.gold)
                              : Label("", RewardTextNormal).Hidden().Bind(cell.gold),
                          boosters.empty() ? Label("", RewardTextNormal).Hidden().Bind(cell.boosters)
                                           : Label(boosters, RewardTextNormal).SingleLine().Bind(cell.boosters)})
                         .Gap(6)
                         .Padding({10, 12})})
                    .Bind(cell.inner)
                    .FillWidth()})
        .Bind(cell.outer)
        .Padding(6)
        .Named(fmt::format("day{}", day));
}

void DailyRewardPopup::BuildLayout() {
    UiList rows;
    // `first` takes 0 and 3, giving rows of days 1 to 3 and 4 to 6. Day 7 follows in a row of its
    // own, because its cell is wider.
    for (int first = 0; first < 6; first += 3) {
        UiList row;
        for (int i = first; i < first + 3; ++i) row.push_back(DayCellUi(i + 1, _cells[i]));
        rows.push_back(Row(row).Gap(14));
    }
    rows.push_back(DayCellUi(Days, _cells[Days - 1]));
    const UiList content = {
        Label("Come back every day for a new reward!"),
        Column(rows).Gap(14),
        Stack({Button("Claim")
                   .Named("claim")
                   .Width(420)
                   .Shine()
                   .OnTap(this, &DailyRewardPopup::OnClaimDailyRewardClicked)
                   .Bind(_claimButton),
               Spinner().Size(80).Hidden().Bind(_preloader)}),
    };
    Add(Dialog("Daily Reward", content)
            .Ribbon(Theme::Primary)
            .Gap(22)
            .OnClose(this, &DailyRewardPopup::OnCloseButtonClicked));
}

// The reward is fetched here once and kept for the success callback. It has to be set before a
// claim can be answered, and it belongs to the same day index that the claim sends.
void DailyRewardPopup::ArrangePopup() {
    _claimDayIndex = Args<DailyRewardPopupArgs>().DailyRewardClaimDayIndex;
    _earnedReward = Controllers().DailyRewardController->GetAppropriateDailyReward(_claimDayIndex);
    ArrangeCells();
}

// Puts every cell back to its plain look before marking any, so nothing of an earlier arrangement
// is left on a cell that is no longer today's.
void DailyRewardPopup::ArrangeCells() {
    SetPreloader(false);
    for (DayCell& cell : _cells) {
        cell.title->SetStyle(DayTitleNormal);
        cell.gold->SetStyle(RewardTextNormal);
        cell.boosters->SetStyle(RewardTextNormal);
        cell.inner->SetStyle(PanelStyle::Flat(InnerNormal, 24));
        cell.outer->SetStyle(PanelStyle::Flat(OuterNormal, 30));
        cell.chest->SetVisible(true);
        cell.reward->SetVisible(false);
        cell.checkMark->SetVisible(false);
        // Visibility and alpha are separate: the reveal ends with the chest at alpha 0 and the
        // reward at 1, so both must be set back along with the visibility.
        cell.chest->SetAlpha(1);
        cell.reward->SetAlpha(0);
    }
    // Turns the day into an index that is inside the array whatever was passed: day 4 gives 3, 0
    // gives 0 and 9 gives 6. Only the highlighting uses the clamped value; `_claimDayIndex` itself
    // stays as it came.
    const int claim = std::clamp(_claimDayIndex, 1, Days) - 1;
    DayCell& today = _cells[claim];
    today.title->SetStyle(DayTitleClaim);
    today.gold->SetStyle(RewardTextClaim);
    today.boosters->SetStyle(RewardTextClaim);
    today.inner->SetStyle(PanelStyle::Flat(InnerClaim, 24));
    today.outer->SetStyle(PanelStyle::Flat(OuterClaim, 30));
    // Days before today count as claimed. With day 4 to claim, `claim` is 3 and cells 0 to 2, days
    // 1 to 3, show their reward and the tick.
    for (int i = 0; i < claim; ++i) {
        DayCell& cell = _cells[i];
        cell.chest->SetVisible(false);
        cell.reward->SetVisible(true);
        cell.checkMark->SetVisible(true);
        cell.reward->SetAlpha(1);
    }
    // Today's chest opens on what it holds.
    today.chest->SetVisible(true);
    // Made visible while its alpha is still 0 from the reset above, so it appears only through the
    // fade. Both fades start at the same moment and cross over in place.
    today.reward->SetVisible(true);
    _revealTween = NewSequence()
                       .Insert(RevealDelay, today.chest->TweenAlpha(0, RevealSeconds).Ease(Ease::OutQuad))
                       .Insert(RevealDelay, today.reward->TweenAlpha(1, RevealSeconds).Ease(Ease::OutQuad));
}

// Spinner and button always change together. The button takes no taps while a claim is waiting,
// which keeps a second tap from sending a second claim.
void DailyRewardPopup::SetPreloader(bool shown) {
    _preloader->SetVisible(shown);
    _claimButton->SetInteractable(!shown);
    _claimButton->SetAlpha(shown ? 0.5f : 1);
}

void DailyRewardPopup::OnClaimDailyRewardClicked() {
    PlayClickButtonAudio();
    if (!Controllers().NetworkController->IsNetworkConnected()) {
        // Without a connection no claim is sent and neither claim callback is raised. The message
        // opens from the close callback, after this popup is done, and the lambda captures nothing
        // of the popup it outlives.
        Popups().CloseActivePopup(false,
                                  {Unowned, [] { Popups().ShowMessagePopup({.Message = ConnectionMessage()}); }});
        return;
    }
    SetPreloader(true);
    // Raised before the request goes out, so the owner hears of the start before any answer can
    // arrive.
    Args<DailyRewardPopupArgs>().OnClaimDailyRewardStart();
    Controllers().DailyRewardController->ClaimDailyReward(_claimDayIndex,
                                                          {this, &DailyRewardPopup::OnClaimDailyReward});
}

void DailyRewardPopup::OnClaimDailyReward(ReturnCodes returnCode, const ClaimDailyRewardResponseDTO&) {
    // The answer may come after the player has left the popup. The state is taken first and logged
    // in either case; past the return below, neither the arguments nor the widgets are touched for
    // a closed popup.
    const bool isClosed = IsClosed() || !IsActive();
    Controllers().SupportLogController->Log(fmt::format("Daily Reward Claim Response. Return Code: {} - Is Popup "
                                                        "Closed: {}",
                                                        ToString(returnCode), isClosed ? "True" : "False"),
                                            "DailyRewardPopup");
    if (isClosed) return;
    if (returnCode == ReturnCodes::OK) {
        // Success goes out before `Close`, so it has already been reported when the close callback
        // runs.
        Args<DailyRewardPopupArgs>().OnClaimDailyRewardSuccess(_earnedReward);
    } else {
        SetPreloader(false);
    }
    Close();
}

// The back button lands here too. A popup that is already closed ignores the call, so the click
// sound and the close callback are not repeated.
void DailyRewardPopup::OnCloseButtonClicked() {
    if (IsClosed()) return;
    PlayClickButtonAudio();
    Close();
}

// The shared way out for an answered claim and for the close button; both hand on the owner's
// `OnPopupClose`.
void DailyRewardPopup::Close() {
    ClosePopup(true, Args().OnPopupClose);
}

}  // namespace tandix
