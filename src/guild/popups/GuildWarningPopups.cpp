/*
 * Asks the player to confirm a change of team, leaving a team, or a question given by the opener.
 * Each popup reads its texts and callbacks from its own args, and reports the outcome to the
 * opener before it closes itself. Changing and leaving wait for a backend reply: SetBusy locks the
 * popup for that time, and a failure unlocks it for another try. The question popup sends nothing
 * itself and answers at once.
 */
#include "guild/popups/GuildWarningPopups.h"

#include "core/ControllerManager.h"
#include "core/theme/Icon.h"
#include "guild/GuildController.h"
#include "guild/GuildPopupArgs.h"
#include "guild/badges/GuildBadgeController.h"
#include "platform/ui/Ui.h"

namespace tandix {
namespace {

// Used for both sides of the change popup, so the two teams differ only in caption and colour. The
// name is set Plain, unlike the warning labels below, whose texts carry colour tags.
Ui TeamCard(const GuildInfoDTO& info, const char* caption, const Swatch& swatch) {
    return Card(swatch, {Label(caption, Theme::Small),
                         Picture(Controllers().GuildBadgeController->GetAppropriateBadge(info.guild.badgeId)).Size(170),
                         Label(info.guild.guildName, Theme::Heading.Sized(42)).Plain().Lines(2)})
        .Gap(8)
        .Width(330);
}

}  // namespace

// Change team

void GuildChangeTeamWarningPopup::ArrangePopup() {
    // The args hold both teams as the opener knew them, so the cards can be drawn without a
    // request.
    const auto& args = Args<GuildChangeTeamAlertPopupArgs>();
    const UiList content = {
        Row({TeamCard(args.CurrentGuildInfo, "Your team", Theme::Grey), Picture(Icon::ArrowRight).Size(90),
             TeamCard(args.NewGuildInfo, "New team", Theme::Blue)})
            .Gap(12),
        Label("You will <color=red>leave</color> your team\nto join the new one.\nAre you sure?"),
        Row({Button("No", Theme::Danger)
                 .Named("decline")
                 .Width(300)
                 .OnTap(this, &GuildChangeTeamWarningPopup::OnNotJoinGuildButtonClicked),
             Button("Change")
                 .Named("changeteam")
                 .Width(300)
                 .OnTap(this, &GuildChangeTeamWarningPopup::OnJoinGuildButtonClicked)
                 .Bind(_joinButton)})
            .Gap(24),
    };
    Add(Dialog("Change Team?", content).Gap(26).OnClose(this, &GuildChangeTeamWarningPopup::OnCloseButtonClicked));
}

// The button shows the wait while the whole popup stops taking input, so neither a second join nor
// "No" can be tapped while a request is under way.
void GuildChangeTeamWarningPopup::SetBusy(bool busy) {
    _joinButton->SetLoading(busy);
    SetInteractable(!busy);
}

void GuildChangeTeamWarningPopup::OnJoinGuildButtonClicked() {
    PlayClickButtonAudio();
    SetBusy(true);
    // Only the id of the new team is sent; this popup makes no separate leave request for the old
    // one.
    Controllers().GuildController->JoinGuild(Args<GuildChangeTeamAlertPopupArgs>().NewGuildInfo.guildId,
                                             {this, [this](ReturnCodes code, const GuildInfoDTO* joined) {
                                                  // Has to come first: the reply may arrive after the
                                                  // popup was closed, and SetBusy would then work on
                                                  // its widgets.
                                                  if (IsClosed()) return;
                                                  SetBusy(false);
                                                  // The joined team is passed as a pointer and is
                                                  // dereferenced just below, so OK alone is not
                                                  // enough. In either failing case the popup stays
                                                  // open and unlocked.
                                                  if (code != ReturnCodes::OK || !joined) return;
                                                  // The opener gets the team from the reply, not the
                                                  // copy in the args, which was taken before the
                                                  // player joined. It is told before the popup closes,
                                                  // while the args are still at hand.
                                                  Args<GuildChangeTeamAlertPopupArgs>().OnJoinGuild(*joined);
                                                  ClosePopup();
                                              }});
}

void GuildChangeTeamWarningPopup::OnNotJoinGuildButtonClicked() {
    PlayClickButtonAudio();
    _onNotJoinGuild();
    ClosePopup();
}

// Leave team

void GuildLeaveTeamWarningPopup::ArrangePopup() {
    // "Stay" runs OnNotLeaveGuild from these args, while the dialog's close button and the back
    // key go to OnCloseButtonClicked.
    const auto& args = Args<GuildLeaveTeamAlertPopupArgs>();
    const UiList content = {
        Stack({Picture(Controllers().GuildBadgeController->GetAppropriateBadge(args.GuildInfo.guild.badgeId)).Size(220),
               Picture(Icon::Exit).Size(110).At(Anchor::BottomRight, 0, 0)})
            .Size(260, 240),
        Label(args.GuildInfo.guild.guildName, Theme::Strong).Plain(),
        Label("Your team mates will miss you!\nDo you really want to <color=red>leave</color>?"),
        Row({Button("Stay").Named("stay").Width(300).OnTap(this,
                                                           &GuildLeaveTeamWarningPopup::OnNotLeaveGuildButtonClicked),
             Button("Leave", Theme::Danger)
                 .Named("leaveteam")
                 .Width(300)
                 .OnTap(this, &GuildLeaveTeamWarningPopup::OnLeaveGuildButtonClicked)
                 .Bind(_leaveButton)})
            .Gap(24),
    };
    Add(Dialog("Leave Team?", content).Gap(22).OnClose(this, &GuildLeaveTeamWarningPopup::OnCloseButtonClicked));
}

// Works like the lock of the change popup: one request at a time, with "Stay" blocked as well
// until the reply.
void GuildLeaveTeamWarningPopup::SetBusy(bool busy) {
    _leaveButton->SetLoading(busy);
    SetInteractable(!busy);
}

void GuildLeaveTeamWarningPopup::OnLeaveGuildButtonClicked() {
    PlayClickButtonAudio();
    SetBusy(true);
    Controllers().GuildController->LeaveGuild(Args<GuildLeaveTeamAlertPopupArgs>().GuildInfo.guildId,
                                              {this, [this](ReturnCodes code, const std::vector<GuildInfoDTO>& others) {
                                                   // The same order as for joining: closed check,
                                                   // unlock, result check, opener, close. Unlocking
                                                   // before the result check is what lets a failed
                                                   // request be tried again.
                                                   if (IsClosed()) return;
                                                   SetBusy(false);
                                                   if (code != ReturnCodes::OK) return;
                                                   // The reply brings a list of teams, which is passed
                                                   // on to the opener unchanged. It comes by reference,
                                                   // so unlike the join reply there is no null to test
                                                   // for.
                                                   Args<GuildLeaveTeamAlertPopupArgs>().OnLeaveGuild(others);
                                                   ClosePopup();
                                               }});
}

void GuildLeaveTeamWarningPopup::OnNotLeaveGuildButtonClicked() {
    PlayClickButtonAudio();
    Args<GuildLeaveTeamAlertPopupArgs>().OnNotLeaveGuild();
    ClosePopup();
}

// Question

void GuildQuestionPopup::ArrangePopup() {
    // Title and description come from the opener; the popup adds just the picture and the two
    // answers.
    const auto& args = Args<GuildQuestionPopupArgs>();
    const UiList content = {
        Picture(Icon::Question).Size(200).Bob(),
        Label(args.Description),
        Row({Button("No", Theme::Danger)
                 .Named("decline")
                 .Width(300)
                 .OnTap(this, &GuildQuestionPopup::OnDeclineButtonClicked),
             Button("Yes").Named("accept").Width(300).OnTap(this, &GuildQuestionPopup::OnAcceptButtonClicked)})
            .Gap(24),
    };
    Add(Dialog(args.Title, content).Gap(24).OnClose(this, &GuildQuestionPopup::OnCloseButtonClicked));
}

void GuildQuestionPopup::OnAcceptButtonClicked() {
    PlayClickButtonAudio();
    // The opener's callback runs while the question is still open, so whatever it does at once
    // happens before the popup closes. Declining keeps the same order.
    Args<GuildQuestionPopupArgs>().OnAccept();
    ClosePopup();
}

void GuildQuestionPopup::OnDeclineButtonClicked() {
    PlayClickButtonAudio();
    Args<GuildQuestionPopupArgs>().OnDecline();
    ClosePopup();
}

}  // namespace tandix
