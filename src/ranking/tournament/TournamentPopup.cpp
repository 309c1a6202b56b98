/*
 * Waits for the player's sync, fetches the standings and hands them to the star or the pro panel,
 * which fills its rows and shows either a countdown or a claim button. For a finished tournament
 * the panel looks up the prize and stores it in the popup; a tap on the claim button comes back to
 * the popup, which sends that stored prize to the controller. A successful claim leads to a new
 * fetch, directly or by way of the claim panel. Answers that can arrive late test IsPopupClosed
 * before they touch the view.
 */
#include "ranking/tournament/TournamentPopup.h"

#include <fmt/format.h>

#include "analytics/AnalyticsController.h"
#include "core/ControllerManager.h"
#include "core/Shorthands.h"
#include "core/audio/ButtonSound.h"
#include "core/support/SupportLogController.h"
#include "core/theme/Icon.h"
#include "economy/rewards/RewardRow.h"
#include "guild/views/RankedRow.h"
#include "platform/storage/Prefs.h"
#include "platform/ui/Ui.h"
#include "platform/ui/widgets/ButtonWidget.h"
#include "platform/ui/widgets/DialogWidget.h"
#include "platform/ui/widgets/LabelWidget.h"
#include "platform/ui/widgets/PictureWidget.h"
#include "platform/ui/widgets/ScrollWidget.h"
#include "player/network/NetworkController.h"
#include "player/record/PlayerStatsDTO.h"
#include "player/record/UserController.h"
#include "player/sync/SyncGate.h"
#include "ranking/pro_pass/ProPassScreens.h"
#include "ranking/tournament/TournamentController.h"
#include "ranking/tournament/TournamentItem.h"
#include "ranking/tournament/TournamentPopupArgs.h"
#include "ui/generic/MessagePopup.h"
#include "ui/popup/PopupController.h"
#include "ui/widgets/CountdownLabel.h"

namespace tandix {
namespace {

TournamentController& Tournaments() {
    return *Controllers().TournamentController;
}

void SupportLog(const std::string& line) {
    Controllers().SupportLogController->Log(line, "TournamentPopup");
}

void SendInteraction(AnalyticsController::UIAction action, const std::string& name) {
    Controllers().AnalyticsController->UIInteraction(action, name, "tournament", {});
}

constexpr const char* LastProTourneyKey = "last_proTourney";
constexpr const char* ShowProPassKey = "ShowProPass";
// The star panel drops to the shorter height once the tournament is over, to make room for the
// rank and prize above the list. The pro panel keeps this height throughout.
constexpr float RunningListHeight = 960;
constexpr float FinishedListHeight = 620;

const char* TrueFalse(bool value) {
    return value ? "True" : "False";
}

}  // namespace

// ---- Panels

void PanelTournament::BuildLayout() {
    // IsPro and ExtraButtons are virtual, so they are asked here and not in the constructor, where
    // the base versions would answer even for the pro panel.
    const UiList running = {
        Label(IsPro() ? "Only the best play here! Win <color=#E8590C>Pro Passes</color> and gold."
                      : "Collect stars in levels and beat your group for prizes!",
              Theme::Body),
        CountdownPill(_countdown),
    };
    // Only the star panel tells the rank and the prize above the standings, and heads their columns.
    const auto rankAndPrize = [this]() -> UiList {
        // The three prize parts share one Stack and start hidden; ArrangeAppropriateUI then shows
        // exactly one of them.
        return {
            Row({Label("Your rank", Theme::Strong), Pill({Label(Theme::Heading).Bind(_rankText)})}).Gap(16),
            Stack({Row({Picture(Icon::Coin).Size(90), Label(Theme::Amount).Bind(_goldText)})
                       .Gap(10)
                       .Hidden()
                       .Bind(_goldPrize),
                   Row({Picture().Size(90).Bind(_powerUpPicture), Label(Theme::Amount).Bind(_powerUpText)})
                       .Gap(10)
                       .Hidden()
                       .Bind(_powerUpPrize),
                   Label("No prize this time.\nPlay more next time!", Theme::Body).Hidden().Bind(_noPrize)}),
        };
    };
    UiList finished = {Label("The tournament is over!", Theme::Strong)};
    // The pro panel never builds these widgets, so their handles stay unbound there. Code that
    // touches them has to sit behind !IsPro().
    if (!IsPro()) {
        for (Ui& part : rankAndPrize()) finished.push_back(std::move(part));
    }
    const auto headers = [] {
        return Row({Label("Rank", Theme::Caption).Width(110), Label("Player", Theme::Caption).AlignLeft().Grow(),
                    Label("Prize", Theme::Caption).Width(190)})
            .Padding({20, 0})
            .FillWidth();
    };
    const UiList content = {
        Column(running).Gap(10).Bind(_runningDescription),
        Column(finished).Gap(10).Hidden().Bind(_finishedDescription),
        IsPro() ? Ui() : headers(),
        Panel(Theme::DarkPanel, {Scroll().Gap(10).Fill().Bind(_list)})
            .Height(RunningListHeight)
            .FillWidth()
            .Padding(12)
            .Bind(_listPanel),
        Stack().FillWidth().Padding({12, 0}).Hidden().Bind(_pinned),
        Row({ExtraButtons(), Button("Claim")
                                 .Shine()
                                 .Named("claimtournament")
                                 .OnTap(this,
                                        [this] {
                                            if (_popup) _popup->OnClaimTournamentRewardButtonClicked();
                                        })
                                 .Hidden()
                                 .Bind(_claimButton)})
            .Gap(20),
    };
    Add(Column(content).Gap(14).FillWidth());
}

Ui PanelProTournament::ExtraButtons() {
    return Button("Pro Pass", Theme::Purple)
        .WithIcon(Icon::ProPass)
        .Compact()
        .Named("propass-info")
        .OnTap(this, [this] {
            PlayButtonClick();
            if (_popup) _popup->OnShowInfoPanel();
        });
}

// Runs again after each fetch, so both branches set the claim button and the countdown anew
// instead of relying on what the last run left.
void PanelTournament::ArrangeAppropriateUI(bool isTournamentActive, int rank,
                                           const std::vector<TournamentPlayerDTO>& players,
                                           const TournamentRewards& rewardsByRank) {
    _isRunning = isTournamentActive;
    _rank = rank;
    SupportLog(fmt::format("Tournament Popup Opened. Rank: {}", rank));
    _runningDescription->SetVisible(isTournamentActive);
    _finishedDescription->SetVisible(!isTournamentActive);
    if (!IsPro()) _listPanel->SetHeight(isTournamentActive ? RunningListHeight : FinishedListHeight);
    // Has to come after the popup's SetWarningStatus(false), which hides the close button. Once
    // the tournament is over the button stays hidden and the claim button leads on, though the
    // back key still closes the popup.
    _popup->SetCloseButtonStatus(isTournamentActive);
    if (isTournamentActive) {
        _claimButton->SetVisible(false);
        _countdown->Start([] { return Tournaments().GetRemainingTimestampToTournamentFinish(); });
    } else {
        _countdown->Stop();
        const TournamentReward prize =
            TournamentController::GetAppropriateTournamentRewardFromGivenTournamentRewards(rank, rewardsByRank);
        // The claim sends this stored prize, so it is set before the claim button appears.
        _popup->SetReward(prize);
        // An empty PowerUpReward counts as zero, so the test for powerUps > 0 further down also
        // guards the access to its type.
        const int powerUps = prize.PowerUpReward ? prize.PowerUpReward->powerUpAmount : 0;
        const bool claims = prize.GoldRewardAmount > 0 || powerUps > 0;
        if (!IsPro()) {
            _rankText->SetText(fmt::format("#{}", rank));
            // Gold takes precedence: 100 gold with 2 power-ups shows only the gold, 0 gold with 2
            // power-ups shows the power-ups, and 0 of both shows the text for no prize.
            _goldPrize->SetVisible(prize.GoldRewardAmount > 0);
            _powerUpPrize->SetVisible(prize.GoldRewardAmount <= 0 && powerUps > 0);
            _noPrize->SetVisible(!claims);
            _goldText->SetText(prize.GoldRewardAmount);
            if (powerUps > 0) {
                _powerUpPicture->SetImage(BoosterPicture(prize.PowerUpReward->powerUpType));
                _powerUpText->SetText(powerUps);
            }
        }
        // Only the label differs. "Next" sends the claim just as "Claim" does.
        _claimButton->SetText(claims ? "Claim" : "Next");
        _claimButton->SetLoading(false);
        _claimButton->SetVisible(true);
    }
    InitializeTournament(players, rewardsByRank);
}

// Empties the list for a refill; a row may already be gone, hence the test of each handle. _ownRow
// has to be reset as well, because InitializeTournament fills the pinned slot only while it is
// empty.
void PanelTournament::ClearTournamentRankingItems() {
    for (Handle<TournamentItem>& row : _rows) {
        if (row) row->Remove();
    }
    _rows.clear();
    _ownRow = {};
    _pinned->Clear();
}

// Adds one row per player in the order given and relies on that order: the entry before the own
// one counts as the player directly above.
void PanelTournament::InitializeTournament(const std::vector<TournamentPlayerDTO>& players,
                                           const TournamentRewards& rewardsByRank) {
    ClearTournamentRankingItems();
    const std::string me = Player().GetUserId();
    const TournamentPlayerDTO* previous = nullptr;
    for (const TournamentPlayerDTO& player : players) {
        const bool isMe = player.userId == me;
        // The own nickname is taken from the local player, so the row matches the name held on
        // this device whatever the standings carry.
        TournamentItemData data{
            .rank = player.rank,
            .nickname = isMe ? Player().GetNickname() : player.nickname,
            .countryCode = player.countryCode,
            .starAmount = player.starAmount,
            .isMe = isMe,
            .isBattlePassPremiumPurchased = IsPassRunning(player.battlePassEndTimestamp),
            .isPro = player.isPro,
            .sticker = player.sticker,
            .tournamentReward = TournamentController::GetAppropriateTournamentRewardFromGivenTournamentRewards(
                player.rank, rewardsByRank),
        };
        // Runs twice for the own entry, once for the list and once for the pinned slot, so both
        // rows show the same data. It captures by reference and must not outlive this pass of the
        // loop.
        const auto make = [&](const std::string& name) -> Ui {
            if (IsPro()) return View<ProTournamentItem>(data).FillWidth().Named(name);
            return View<TournamentItem>(data).FillWidth().Named(name);
        };
        _rows.emplace_back(static_cast<TournamentItem&>(*_list->Add(make(isMe ? "tournament-me" : ""))));
        // If the own id came twice, both entries would get a list row, but only the first is
        // pinned and sets the star amounts.
        if (isMe && !_ownRow) {
            _ownRow = _rows.back();
            _pinned->Add(make("tournament-pinned"));
            Player().SetTournamentStarAmount(player.starAmount);
            // -1 says that nobody stands above. With stars of 50, 42 and 30 and the own row third,
            // 42 is stored; with the own row first, -1.
            Player().SetTournamentAboveUserStarAmount(previous ? previous->starAmount : -1);
        }
        previous = &player;
    }
    _list->ScrollTo(0.0);
    UpdatePinnedRow();
}

void PanelTournament::OnUpdate() {
    UpdatePinnedRow();
}

// The own row, once scrolled below the bottom of the list, stands in for itself there.
void PanelTournament::UpdatePinnedRow() {
    // Without an own entry in the standings the slot has nothing to show, as clearing the rows has
    // emptied it.
    if (!_ownRow) return;
    // A smaller y lies lower: an own row at 180 with the slot at 200 brings up the pinned copy,
    // while one at 500 does not.
    const bool isBelow = _ownRow->CanvasPosition().y < _pinned->CanvasPosition().y;
    // The finished pro panel shows the pinned row wherever the list is scrolled, since it has no
    // rank label above the standings.
    const bool shown = isBelow || (IsPro() && !_isRunning);
    // This runs on every update, so visibility is set only when it changes.
    if (shown != _pinned->IsVisible()) _pinned->SetVisible(shown);
}

// ---- The popup

void TournamentPopup::BuildLayout() {
    // The panels, the spinner and the warning lie in one Stack, so a change of state is only a
    // change of visibility.
    const UiList states = {
        View<PanelTournament>(*this).FillWidth().Hidden().Bind(_starPanel),
        View<PanelProTournament>(*this).FillWidth().Hidden().Bind(_proPanel),
        Spinner().Size(160).Hidden().Bind(_preloader),
        Column({Picture(Icon::NoConnection).Size(220), Label(Theme::Strong).Bind(_warningText)})
            .Gap(16)
            .Hidden()
            .Bind(_warning),
    };
    Add(Dialog("Star Tournament", {Picture(Icon::Trophy).Size(150).Bob(), Stack(states).MinSize(784, 600)})
            .Ribbon(Theme::Orange)
            .Gap(10)
            .OnClose(this, &TournamentPopup::OnCloseButtonClicked)
            .Bind(_dialog));
    _closeButton = _dialog->CloseButton();

    const UiList invitation = {
        Prize(Icon::ProPass, 300),
        Label("Welcome to the pro tournament!", Theme::Heading.Sized(56)),
        Label("You finished at the top of your group. Here the best players compete for Pro Passes.", Theme::Body),
        Button("Continue").Named("pro-invitation-continue").OnTap(this, &TournamentPopup::OnInvitationContinue),
    };
    Add(Stack({Dimmer(), Dialog("Pro Tournament", invitation).Ribbon(Theme::Purple).Gap(20)})
            .Cover()
            .Hidden()
            .Bind(_invitation));
    Add(Stack({Dimmer(), Dialog("Pro Pass", {View<ProPassInfoPanel>(Action{this, [this] { OnHideInfoPanel(); }})})
                             .Ribbon(Theme::Purple)
                             .OnClose(this, &TournamentPopup::OnHideInfoPanel)})
            .Cover()
            .Hidden()
            .Bind(_infoPanel));
    Add(Stack({Dimmer(), View<ProPassClaimPanel>().Bind(_claimPanel)}).Cover().Hidden().Bind(_claimOverlay));
}

void TournamentPopup::OnStart() {
    _starPanel->SetVisible(false);
    _proPanel->SetVisible(false);
    _infoPanel->SetVisible(false);
    _invitation->SetVisible(false);
    _claimOverlay->SetVisible(false);
    ShowPreLoader();
    SetWarningStatus(false);
    // The fetch waits until the sync has gone through. Either answer may come after the popup
    // closed, so both test for that first. A failed sync shows the warning, which also brings back
    // the close button.
    WhenFullySynced({this,
                     [this] {
                         if (!IsPopupClosed()) GetTournamentData();
                     }},
                    {this, [this] {
                         if (IsPopupClosed()) return;
                         HidePreLoader();
                         SetWarningStatus(true);
                     }});
}

// Each caller here has the preloader up already, and OnGetTournamentData takes it down.
void TournamentPopup::GetTournamentData() {
    Tournaments().GetTournamentData({this, &TournamentPopup::OnGetTournamentData});
}

// Only the back key acts while it loads.
void TournamentPopup::ShowPreLoader() {
    _preloader->SetVisible(true);
    _dialog->SetInteractable(false);
}

// Has to follow ShowPreLoader on every path that keeps the popup open, or the dialog stays
// blocked.
void TournamentPopup::HidePreLoader() {
    _preloader->SetVisible(false);
    _dialog->SetInteractable(true);
}

// Picks the text by the connection at this moment. The close button follows the warning, so a
// failed load can be left with it, while a successful one leaves the button to the panel.
void TournamentPopup::SetWarningStatus(bool status) {
    _warningText->SetText(Controllers().NetworkController->IsNetworkConnected() ? "Server Error!\nTry Again Later"
                                                                                : "No Connection");
    _warning->SetVisible(status);
    SetCloseButtonStatus(status);
}

void TournamentPopup::SetCloseButtonStatus(bool status) {
    _closeButton->SetVisible(status);
}

void TournamentPopup::OnGetTournamentData(bool isSuccess, bool isTournamentActive,
                                          const std::vector<TournamentPlayerDTO>& players,
                                          const std::vector<TournamentRewardDTO>& rewards) {
    if (IsPopupClosed()) return;
    // Both are hidden first, because a new fetch may switch from one panel to the other, or fail
    // and leave only the warning.
    _starPanel->SetVisible(false);
    _proPanel->SetVisible(false);
    HidePreLoader();
    if (!isSuccess) return SetWarningStatus(true);
    SetWarningStatus(false);

    TournamentRewards prizes;
    // The position gives the rank: rewards[0] becomes the prize of rank 1, rewards[2] that of rank
    // 3.
    for (size_t i = 0; i < rewards.size(); ++i) {
        prizes[static_cast<int>(i) + 1] = TournamentController::ToReward(rewards[i]);
    }
    SendInteraction(AnalyticsController::UIAction::show, "tournament");

    TournamentController& tournaments = Tournaments();
    const bool isPro = tournaments.IsUserInProTournament();
    _dialog->SetTitle(isPro ? "Pro Tournament" : "Star Tournament");
    _dialog->SetRibbon(isPro ? Theme::Purple : Theme::Orange);
    // The cast gives both branches the type PanelTournament, so one path serves both panels and
    // the virtual IsPro makes the difference.
    PanelTournament& panel = isPro ? static_cast<PanelTournament&>(*_proPanel) : *_starPanel;
    if (isPro && isTournamentActive && tournaments.IsUserJoinedTournament()) {
        const std::string& baseId = Player().GetTournamentData().tournamentBaseId;
        // Shows the invitation once per tournament: the id is stored as it appears, so the next
        // fetch finds the same id and skips it. Only the latest id is kept.
        if (Prefs::GetString(LastProTourneyKey) != baseId) {
            Prefs::SetString(LastProTourneyKey, baseId);
            _invitation->SetVisible(true);
            Prefs::SetFloat(ShowProPassKey, 1);
        }
    }
    panel.SetVisible(true);
    panel.ArrangeAppropriateUI(isTournamentActive, tournaments.GetUserRank(), players, prizes);
}

void TournamentPopup::OnClaimTournamentRewardButtonClicked() {
    // Blocks the dialog before anything else, so a second tap cannot send the claim again while
    // the first is under way.
    ShowPreLoader();
    if (!Controllers().NetworkController->IsNetworkConnected()) {
        // The connection is read again when this callback runs, so the message speaks of a server
        // error if the network has come back by then.
        ClosePopup(false, [] {
            MessagePopupArgs message;
            message.Message = Controllers().NetworkController->IsNetworkConnected() ? "Server Error!\nTry Again Later"
                                                                                    : "No Connection!";
            Popups().ShowMessagePopup(std::move(message));
        });
        return;
    }
    // The answer belongs to the controller, so that a claim answered after the popup closed still pays.
    const Handle<TournamentPopup> popup(*this);
    // The prize and the grant callback are copied, because the answer may come when the popup and
    // its members are gone. The lambda captures no this for the same reason.
    const TournamentReward prize = _earnedReward;
    const Callback<const TournamentReward&> grant = Args<TournamentPopupArgs>().OnClaimReward;
    Tournaments().ClaimTournamentReward(
        prize, {&Tournaments(), [popup, prize, grant](bool isSuccess, int tokensAvailable) {
                    const bool isClosed = !popup || popup->IsPopupClosed();
                    SupportLog(fmt::format("Tournament Reward Claim Response. Is Success: {} - Is Popup Closed: {}",
                                           TrueFalse(isSuccess), TrueFalse(isClosed)));
                    // A failed attempt is no end of the tournament: it counts once, when the claim goes through.
                    if (isSuccess) {
                        SendInteraction(AnalyticsController::UIAction::end, "tournament");
                        Player().GetPlayerStats().OnTournamentEnded(Tournaments().GetUserRank(),
                                                                    Tournaments().GetUserStars());
                        grant(prize);
                        SupportLog(fmt::format("Tournament Reward Claimed. Gold Reward: {}", prize.GoldRewardAmount));
                    }
                    // Has to be read before SetTokensAvailable, or no rise could be seen. 2 tokens
                    // before and 3 in the answer count as a rise, 2 and 2 do not, and a failed
                    // claim never does.
                    const int previousTokens = Player().GetTokensAvailable();
                    if (isSuccess) Player().SetTokensAvailable(tokensAvailable);
                    if (!isClosed) popup->ShowClaimResult(isSuccess, isSuccess && tokensAvailable > previousTokens);
                }});
}

// A failure only frees the dialog, so that the claim can be tried again. A rise in tokens opens
// the claim panel as won; without one, the star panel goes straight to a new fetch and the pro
// panel opens the claim panel as not won.
void TournamentPopup::ShowClaimResult(bool isSuccess, bool hasTokensRisen) {
    if (!isSuccess) return HidePreLoader();
    if (hasTokensRisen) {
        HidePreLoader();
        return ShowClaimPanel(true);
    }
    // The preloader stays up on purpose here, as the fetch ends by hiding it.
    if (_starPanel->IsVisible()) return GetTournamentData();
    HidePreLoader();
    ShowClaimPanel(false);
}

// The callback shows the preloader again because ShowClaimResult has hidden it before coming here.
void TournamentPopup::ShowClaimPanel(bool hasWon) {
    _claimOverlay->SetVisible(true);
    _claimPanel->Init(hasWon, {this, [this] {
                                   _claimOverlay->SetVisible(false);
                                   ShowPreLoader();
                                   GetTournamentData();
                               }});
}

void TournamentPopup::OnInvitationContinue() {
    _invitation->SetVisible(false);
    OnShowInfoPanel();
}

void TournamentPopup::OnShowInfoPanel() {
    _infoPanel->SetVisible(true);
    SendInteraction(AnalyticsController::UIAction::show, "howItWorks");
}

void TournamentPopup::OnHideInfoPanel() {
    _infoPanel->SetVisible(false);
}

// The back key lands here too, so it plays the same sound and runs the same callback even while
// the close button is hidden.
void TournamentPopup::OnCloseButtonClicked() {
    PlayClickButtonAudio();
    ClosePopup(true, Args<TournamentPopupArgs>().OnPopupCloseWithClaimInfo);
}

}  // namespace tandix
