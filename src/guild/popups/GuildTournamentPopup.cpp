/*
 * Shows the team tournament in one dialog that moves between a spinner, a warning and the content.
 * ArrangePopup builds all the widgets once; OnStart waits for the sync, then asks for the active
 * guild event, and OnActiveEvent fills the widgets from the answer. That answer also settles the
 * rank and the member's share, which are kept in fields because the claim button needs the share
 * later. Replies arrive after a delay, so the callbacks first check IsPopupClosed before they
 * touch a widget. SetLoading brackets both the first load and the claim.
 */
#include "guild/popups/GuildTournamentPopup.h"

#include "analytics/publisher/WexaAnalytics.h"
#include "core/ControllerManager.h"
#include "core/Shorthands.h"
#include "core/support/SupportLogController.h"
#include "core/tasks/ZundCoroutineController.h"
#include "core/theme/Icon.h"
#include "guild/GuildController.h"
#include "guild/GuildTexts.h"
#include "guild/badges/GuildBadgeController.h"
#include "guild/tournament/GuildTournamentController.h"
#include "guild/views/RankedRow.h"
#include "platform/ui/Ui.h"
#include "player/network/NetworkController.h"
#include "player/record/UserController.h"
#include "player/sync/SyncGate.h"
#include "ui/generic/MessagePopup.h"
#include "ui/popup/PopupController.h"
#include "ui/widgets/CountdownLabel.h"

namespace tandix {
namespace {

GuildTournamentController& Tournaments() {
    return *Controllers().GuildTournamentController;
}

// Goes through the same prize lookup as a real rank, so a team missing from the ranking needs no
// case of its own there.
constexpr int MissingRank = 50;
constexpr size_t MaxGroupSize = 10;  // teams in a tournament group
// The lists are shorter once the tournament is over, to make room for the rank and the reward: 1320 to 1080.
constexpr float RunningListHeight = 620;
// Works out to about 507: 620 * 1080 / 1320. Multiplying first keeps this in float; 1080 / 1320 in
// brackets would be an integer division and give 0.
constexpr float FinishedListHeight = RunningListHeight * 1080 / 1320;

void SupportLog(const std::string& message) {
    Controllers().SupportLogController->Log(message, "GuildTournamentPopup");
}

// Without a connection the popup gives way to a message; a connection that came back meanwhile means the server.
void ShowClaimImpossible() {
    MessagePopupArgs message;
    message.Message =
        Controllers().NetworkController->IsNetworkConnected() ? "Server Error!\nTry Again Later" : "No Connection!";
    Popups().ShowMessagePopup(std::move(message));
}

}  // namespace

// Returns the rank the backend wrote into the entry, not its position in the list, so the ranking
// may come in any order. A player without a team has an empty id, which is kept from matching an
// entry whose id is empty too.
int GuildTournamentPopup::GetGuildTournamentTeamRank(const std::vector<GuildTournamentTeamDTO>& ranking) {
    const std::string& mine = Player().GetGuildData().guildId;
    for (const GuildTournamentTeamDTO& team : ranking) {
        if (!mine.empty() && team.teamId == mine) return team.teamRank;
    }
    return MissingRank;
}

// Builds every state up front and binds the handles that the other methods use without checking.
// No tournament data is known yet, so the texts and lists stay empty until OnActiveEvent.
void GuildTournamentPopup::ArrangePopup() {
    const UiList tabs = {
        Button("Teams", Theme::Orange)
            .Compact()
            .Width(340)
            .Named("tournamentteams")
            .OnTap(this, [this] { OnGuildTournamentTabButtonClicked(1); })
            .Bind(_teamTabButton),
        Button("Members", Theme::Purple)
            .Compact()
            .Width(340)
            .Named("tournamentmembers")
            .OnTap(this, [this] { OnGuildTournamentTabButtonClicked(2); })
            .Bind(_memberTabButton),
    };
    // The reward row and the "No reward" label are both built here; OnActiveEvent shows exactly
    // one of them, by whether the share is above zero.
    const UiList finished = {
        Row({Label("Your team's rank", Theme::Strong), Pill({Label(Theme::Heading).Bind(_rankText)})}).Gap(14),
        Row({Label("Your reward", Theme::Strong), Picture(Icon::Coin).Size(70),
             Label(Theme::Amount).Bind(_goldRewardText)})
            .Gap(10)
            .Bind(_goldRewardGroup),
        Label("No reward this time.\nPlay more next time!", Theme::Body).Bind(_noRewardGroup),
        Button("Claim")
            .Shine()
            .Named("claimtournament")
            .OnTap(this, &GuildTournamentPopup::OnClaimGuildTournamentRewardButtonClicked)
            .Bind(_claimButton),
    };
    // When the tournament is over, the description is hidden but the clock row stays, since its
    // label then reads "Finished". The two lists share one place in the column: the member list
    // starts hidden and the tabs swap them.
    const UiList content = {
        Column({Label("Collect stars with your team and win gold!", Theme::Body).Bind(_runningDescription),
                Row({Picture(Icon::Clock).Size(56), View<CountdownLabel>(Theme::Strong).Bind(_countdown)}).Gap(8)})
            .Gap(8)
            .Bind(_runningGroup),
        Column(finished).Gap(10).Hidden().Bind(_finishedGroup),
        Row(tabs).Gap(16).Bind(_tabs),
        Panel(Theme::DarkPanel, {Scroll().Gap(10).Fill().Bind(_teamScroll)})
            .Height(RunningListHeight)
            .FillWidth()
            .Padding(12)
            .Bind(_teamList),
        Panel(Theme::DarkPanel, {Scroll().Gap(10).Fill().Bind(_memberScroll)})
            .Height(RunningListHeight)
            .FillWidth()
            .Padding(12)
            .Hidden()
            .Bind(_memberList),
    };
    // The three states lie on top of each other and all start hidden; OnStart turns on the
    // spinner. The minimum size keeps the dialog from shrinking while there is no content to hold
    // it open.
    const UiList states = {
        Column(content).Gap(14).Hidden().Bind(_content),
        Spinner().Size(150).Hidden().Bind(_preloader),
        Column({Picture(Icon::NoConnection).Size(200), Label(Theme::Strong).Bind(_warningText)})
            .Gap(16)
            .Hidden()
            .Bind(_warning),
    };
    Add(Dialog("Team Tournament", {Picture(Icon::Trophy).Size(170).Bob(), Stack(states).MinSize(784, 500)})
            .Ribbon(Theme::Blue)
            .OnClose(this, &GuildTournamentPopup::OnCloseButtonClicked));
}

// Two steps lead to the content: the sync, then the event request. A failed sync ends the loading
// and shows the warning, and the event is not asked for. Both callbacks can come after the player
// has left, hence the check at the start of each.
void GuildTournamentPopup::OnStart() {
    SetLoading(true);
    WhenFullySynced(
        {this,
         [this] {
             if (IsPopupClosed()) return;
             Controllers().GuildController->GetActiveGuildEvent({this, &GuildTournamentPopup::OnActiveEvent});
         }},
        {this, [this] {
             if (IsPopupClosed()) return;
             SetLoading(false);
             ShowWarning();
         }});
}

// Only the back key acts while it loads.
void GuildTournamentPopup::SetLoading(bool loading) {
    // The spinner and the blocked content go together, so each path that ends a wait without
    // closing the popup has to call this with false, or the content stays dead.
    _preloader->SetVisible(loading);
    _content->SetInteractable(!loading);
    // During the first load the content is still hidden, so only the spinner shows. During a claim
    // both are visible and the button shows the wait as well. Passing false clears it in either
    // case.
    _claimButton->SetLoading(loading && _claimButton->IsVisible() && _content->IsVisible());
}

void GuildTournamentPopup::ShowWarning() {
    _warningText->SetText(GuildTexts::WarningText());
    _warning->SetVisible(true);
}

// Takes the event answer through four outcomes: popup gone, no usable answer, another kind of
// event, or a tournament to show. The answer may be null, so it is tested before anything is read
// from it.
void GuildTournamentPopup::OnActiveEvent(ReturnCodes code, const GetActiveGuildEventResponseDTO* answer) {
    if (IsPopupClosed()) return;
    // AlreadyCompletedGuildTournament still comes with data to show, so it counts as an answer
    // next to OK.
    const bool isAnswered = answer && (code == ReturnCodes::OK || code == ReturnCodes::AlreadyCompletedGuildTournament);
    if (!isAnswered) {
        SetLoading(false);
        return ShowWarning();
    }
    // With another event active there is nothing to show here, so the popup closes without a
    // warning.
    if (answer->activeGuildEventType != GuildEventTypes::GuildTournament) return ClosePopup();
    const GetGuildTournamentResponseDTO& tournament = answer->guildTournamentResponse;
    SetLoading(false);
    _warning->SetVisible(false);
    _content->SetVisible(true);

    // The rewards come as a plain list in rank order, while the lookup wants ranks that start at
    // 1. Rewards of 500, 300 and 100 become {1: 500, 2: 300, 3: 100}.
    std::map<int, GuildTournamentReward> prizes;
    for (size_t i = 0; i < tournament.guildTournamentRewards.size(); ++i) {
        prizes[static_cast<int>(i) + 1] = {.GoldRewardAmount = tournament.guildTournamentRewards[i].goldRewardAmount};
    }
    _guildTournamentTeamRank = GetGuildTournamentTeamRank(tournament.guildTournamentRanking);

    const bool isRunning = !tournament.isTournamentFinished;
    _runningDescription->SetVisible(isRunning);
    _finishedGroup->SetVisible(!isRunning);
    _claimButton->SetVisible(!isRunning);
    // Both lists get the new height, also the hidden one, so that switching tabs does not change
    // the size of the dialog.
    for (Widget* list : {_teamList.Get(), _memberList.Get()})
        list->SetHeight(isRunning ? RunningListHeight : FinishedListHeight);
    if (isRunning) {
        // At zero the tournament is asked whether it is over, which reports its end once.
        _countdown->Start([] { return Tournaments().GetRemainingTimestampToGuildTournamentFinish(); },
                          {this, [] { Tournaments().IsGuildTournamentFinished(); }});
    } else {
        _countdown->Stop();
        _countdown->SetText("Finished");
        // The prize belongs to the whole team; MemberShareOf turns it into what this player gets.
        // The share is kept in the field because the claim sends exactly this value.
        const GuildTournamentReward teamPrize =
            GuildTournamentController::GetAppropriateGuildTournamentRewardFromGivenGuildTournamentRewards(
                _guildTournamentTeamRank, prizes);
        _earnedGuildTournamentMemberReward = GuildTournamentController::MemberShareOf(teamPrize);
        const int gold = _earnedGuildTournamentMemberReward.GoldRewardAmount;
        _rankText->SetText(_guildTournamentTeamRank);
        _goldRewardText->SetText(gold);
        _goldRewardGroup->SetVisible(gold > 0);
        _noRewardGroup->SetVisible(gold <= 0);
        // Without gold the button reads "Continue" but runs the same claim, so a finished
        // tournament is claimed with a zero share too.
        _claimButton->SetText(gold > 0 ? "Claim" : "Continue");
    }

    // As in the rank lookup, an empty team id marks no row as the player's own.
    const std::string& mine = Player().GetGuildData().guildId;
    _teamScroll->Clear();
    for (const GuildTournamentTeamDTO& team : tournament.guildTournamentRanking) {
        const bool isMine = !mine.empty() && team.teamId == mine;
        if (isMine) {
            SupportLog(
                fmt::format("Team Tournament My Team -> User Id -> {} - Guild Id -> {} - Total Star Amount -> {}",
                            Player().GetUserId(), team.teamId, team.starAmount));
        }
        // Each row shows the prize of the whole team, not the member's share, so the player's own
        // row can show more gold than the reward above the list.
        const int prize = GuildTournamentController::GetAppropriateGuildTournamentRewardFromGivenGuildTournamentRewards(
                              team.teamRank, prizes)
                              .GoldRewardAmount;
        _teamScroll->Add(
            View<RankedRow>(RankedRowData{
                                .rank = team.teamRank,
                                .name = team.teamName,
                                .isMe = isMine,
                                .hasBrownOwnName = true,
                                .badge = Controllers().GuildBadgeController->GetAppropriateBadge(team.badgeId),
                                .hasBadgeShadow = true,
                                .stats = {{Icon::Star, std::to_string(team.starAmount), ""}},
                                .prizeGold = prize,
                                .showMedals = false,
                            })
                .FillWidth());
    }
    const GuildTournamentDTO& guild = tournament.guildTournament;
    _memberScroll->Clear();
    // Members carry no rank that is read here: they are numbered 1, 2, 3 in the order of the
    // answer, so that order decides what is shown. Team rows use the teamRank they came with.
    int rank = 0;
    for (const GuildTournamentMemberDTO& member : guild.members) {
        RankedRowData row = MemberRow(guild, member, ++rank);
        row.hasBrownOwnName = true;
        row.showMedals = false;
        row.stats = {{Icon::Star, std::to_string(member.collectedTournamentStarCount), ""}};
        _memberScroll->Add(View<RankedRow>(std::move(row)).FillWidth());
    }
    // Comes after both lists are filled: it shows the team list, hides the member list and scrolls
    // to the top.
    OpenGuildTournamentTab(GuildTournamentTabs::Tab1);
    const size_t groupSize = tournament.guildTournamentRanking.size();
    // A group that is too large is only reported; its rows are all listed above. Ten teams send
    // nothing, eleven send an event with size 11.
    if (groupSize > MaxGroupSize) {
        WexaAnalytics::DebugEvent("guild_tournament_size_error",
                                  AnalyticsData{{"tournamentBaseId", tournament.guildTournamentData.tournamentBaseId},
                                                {"tournamentGroupId", tournament.guildTournamentData.tournamentGroupId},
                                                {"size", static_cast<int>(groupSize)}});
    }
    SupportLog(fmt::format("Team Tournament Popup Opened. Rank: {}", _guildTournamentTeamRank));
}

// The one place that changes the tab. The field, the button colours and the visible list change
// together; the click handler compares against the field to tell a second tap on the open tab from
// a switch. Orange marks the open tab.
void GuildTournamentPopup::OpenGuildTournamentTab(GuildTournamentTabs tab) {
    CurrentGuildTournamentTab = tab;
    const bool teams = tab == GuildTournamentTabs::Tab1;
    _teamTabButton->SetSwatch(teams ? Theme::Orange : Theme::Purple);
    _memberTabButton->SetSwatch(teams ? Theme::Purple : Theme::Orange);
    _teamList->SetVisible(teams);
    _memberList->SetVisible(!teams);
    (teams ? _teamScroll : _memberScroll)->ScrollTo(0.0);
}

// The tab already open presses at once; another opens first and presses after the next fixed step.
void GuildTournamentPopup::OnGuildTournamentTabButtonClicked(int guildTournamentTab) {
    const auto tab = static_cast<GuildTournamentTabs>(guildTournamentTab);
    if (tab == CurrentGuildTournamentTab) return PlayPressed(tab);
    OpenGuildTournamentTab(tab);
    // The tab is captured by value, so the button that was tapped gets the press even if the open
    // tab has changed by then.
    ZundCoroutineController::DoAfterFixedUpdate({this, [this, tab] { PlayPressed(tab); }});
}

// Running tweens on the button are ended before the new punch starts, so that quick taps do not
// pile up on its scale.
void GuildTournamentPopup::PlayPressed(GuildTournamentTabs tab) {
    ButtonWidget& button = *(tab == GuildTournamentTabs::Tab1 ? _teamTabButton : _memberTabButton);
    button.GetNode().KillTweens(true);
    button.GetNode().PunchScale(Vec3(0.08f), 0.25f);
}

void GuildTournamentPopup::OnClaimGuildTournamentRewardButtonClicked() {
    SetLoading(true);
    if (!Controllers().NetworkController->IsNetworkConnected()) {
        // The message is handed over as the close callback and is Unowned, because it has to
        // appear when this popup is already going away.
        ClosePopup(false, {Unowned, ShowClaimImpossible});
        return;
    }
    // The share is granted by the controller on success, also once this popup is gone: here only the view.
    const int gold = _earnedGuildTournamentMemberReward.GoldRewardAmount;
    // The content stays blocked until the reply, which keeps a second tap from sending a second
    // claim. The gold was copied beforehand, so the last log line does not depend on the field
    // after closing.
    Tournaments().ClaimGuildTournamentReward(
        _earnedGuildTournamentMemberReward,
        {this, [this, gold](ReturnCodes code) {
             SupportLog(
                 fmt::format("Team Tournament Reward Claim Response. Return Code: {} - Is Popup "
                             "Closed: {}",
                             ToString(code), IsPopupClosed() ? "True" : "False"));
             // The response is logged before this check, so a reply that finds the popup closed
             // still leaves a trace in the support log.
             if (IsPopupClosed()) return;
             SetLoading(false);
             // On a failed claim the popup stays open with its content usable again, so the player
             // can tap once more.
             if (code != ReturnCodes::OK) return;
             ClosePopup();
             SupportLog(fmt::format("Team Tournament Reward Claimed. Gold: {}", gold));
         }});
}

}  // namespace tandix
