/*
 * Shows the details of one team and lets the player join, apply or change to it. The team is
 * fetched on start; until the answer fills the widgets they stay hidden, and a failed fetch closes
 * the popup. The join button checks the requirements here first, then takes one of three ways:
 * hand a change of team to the caller, join an open team, or apply to a closed one after a full
 * sync. Results go back through the callbacks in the popup's arguments. Answers can arrive after
 * the popup has closed, so each callback checks for that first.
 */
#include "guild/popups/GuildAdvancedInfoPopup.h"

#include <fmt/format.h>

#include "core/ControllerManager.h"
#include "core/Shorthands.h"
#include "core/theme/Icon.h"
#include "core/util/CommonUtil.h"
#include "guild/GuildController.h"
#include "guild/GuildPopupArgs.h"
#include "guild/GuildTexts.h"
#include "guild/views/GuildInfoItem.h"
#include "guild/views/GuildMemberItems.h"
#include "platform/runtime/Screen.h"
#include "platform/ui/Ui.h"
#include "player/record/UserController.h"
#include "player/sync/SyncGate.h"
#include "ui/widgets/InformationTextController.h"

namespace tandix {
namespace {

GuildController& Guilds() {
    return *Controllers().GuildController;
}

// The caller's handle is bound to the value label, which stays blank until InitializeGuildInfo
// sets it.
Ui Fact(const char* icon, const char* title, Handle<LabelWidget>& value) {
    return Card({Picture(icon).Size(70), Label(title, Theme::Caption).FontSize(32),
                 Label(Theme::Strong).SingleLine().Bind(value)})
        .Gap(2)
        .MinSize(178, 272);  // one height for all four, whether the title takes one line or two
}

// Taller screens show more members: 640 units on a 9:16 screen.
constexpr float GuildMembersScrollRectHeightMultiplier = 360;

}  // namespace

void GuildAdvancedInfoPopup::ArrangePopup() {
    const UiList facts = {
        Fact(Icon::Star, "Score", _guildTotalScoreText),
        Fact(Icon::Heart, "Weekly help", _guildWeeklyHelpText),
        Fact(Icon::Lock, "Min. level", _guildRequiredLevelText),
        Fact(Icon::Shield, "Type", _guildTeamStatusText),
    };
    // The parts start hidden, as there is nothing to show before the fetch ends. The member
    // panel's height divides by the aspect ratio: a 9:18 screen gives 360 / 0.5 = 720 units.
    // Spinner and button share one place in a stack.
    const UiList content = {
        View<GuildInfoItem>().FillWidth().Hidden().Bind(_guildInfoItem),
        Row(facts).Gap(8).Hidden().Bind(_guildDescParent),
        Panel(Theme::DarkPanel, {Scroll().Gap(10).Fill().Bind(_guildMembersScrollRect)})
            .Height(GuildMembersScrollRectHeightMultiplier / CommonUtil::AspectRatio())
            .FillWidth()
            .Padding(12)
            .Hidden()
            .Bind(_guildMembersParent),
        Stack({Spinner().Size(140).Hidden().Bind(_preloader),
               Button("Join")
                   .Named("jointeam")
                   .Hidden()
                   .OnTap(this, &GuildAdvancedInfoPopup::OnJoinGuildButtonClicked)
                   .Bind(_joinGuildButton)}),
    };
    Add(Dialog("Team", content).Gap(18).OnClose(this, &GuildAdvancedInfoPopup::OnCloseButtonClicked));
    // The parent is the info item itself, so showing the one shows the other.
    _guildInfoParent = _guildInfoItem.Get();
}

void GuildAdvancedInfoPopup::OnStart() {
    GetForeignGuildInfo(Args<GuildInfoAdvancedPopupArgs>().GuildId,
                        {this, [this](ReturnCodes code, const GuildInfoDTO* info) {
                             if (IsPopupClosed()) return;
                             SetLoading(false);
                             // Success needs both the code and a record. Otherwise the caller
                             // hears the code before the popup closes, as its callback is reached
                             // through the popup's arguments.
                             if (code == ReturnCodes::OK && info) return InitializeGuildInfo(*info);
                             Args<GuildInfoAdvancedPopupArgs>().OnGetGuildError(code);
                             ClosePopup();
                         }});
}

void GuildAdvancedInfoPopup::GetForeignGuildInfo(const std::string& guildId,
                                                 Callback<ReturnCodes, const GuildInfoDTO*> onGetForeignGuildInfo) {
    // Loading goes on before the request. If the answer came within the call, its
    // SetLoading(false) would otherwise be overridden and the spinner would stay.
    SetLoading(true);
    Guilds().GetGuild(guildId, std::move(onGetForeignGuildInfo));
}

// The button shows its own busy sign only when visible: during the first fetch it is still hidden,
// during a join it is not. Locking it for the whole time keeps a second tap from sending a second
// request.
void GuildAdvancedInfoPopup::SetLoading(bool loading) {
    _preloader->SetVisible(loading);
    _joinGuildButton->SetInteractable(!loading);
    _joinGuildButton->SetLoading(loading && _joinGuildButton->IsVisible());
}

void GuildAdvancedInfoPopup::InitializeGuildInfo(const GuildInfoDTO& guildInfo) {
    // The copy outlives the answer. OnJoinGuildButtonClicked checks and joins by it, and does
    // nothing while it is unset.
    _newGuildInfo = guildInfo;
    const GuildDTO& guild = guildInfo.guild;
    _guildInfoItem->Init(guildInfo.guildId, guild.guildName, guild.guildDescription, guild.countryCode, guild.badgeId,
                         static_cast<int>(guild.members.size()));
    _guildInfoParent->SetVisible(true);
    _guildTotalScoreText->SetText(guild.totalGuildScore);
    _guildWeeklyHelpText->SetText(guild.totalWeeklyHelp);
    _guildRequiredLevelText->SetText(guild.minLevelRequirement);
    _guildTeamStatusText->SetText(guild.status == 1 ? "Open" : "Closed");
    _guildDescParent->SetVisible(true);
    _guildMembersScrollRect->Clear();
    int rank = 0;
    // Ranks are simply positions, counted from 1 in the order the record lists the members;
    // nothing is sorted here.
    for (const GuildMemberDTO& member : guild.members) {
        _guildMembersScrollRect->Add(View<GuildInfoMemberItem>(guild, member, ++rank).FillWidth());
    }
    _guildMembersParent->SetVisible(true);
    // Status 1 means the team can be joined directly. Any other status leads to an application,
    // and the caption matches the branch taken on a tap.
    _joinGuildButton->SetText(guild.status == 1 ? "Join" : "Apply");
    _joinGuildButton->SetVisible(true);
    _guildMembersScrollRect->ScrollTo(0.0);
}

// Returns true if the player may go on, and otherwise shows the first reason that applies. A
// requirement is met at the exact level: for a minimum of 30, level 29 is refused and 30 passes. A
// team counts as full from MaxMembers on.
bool GuildAdvancedInfoPopup::IsJoinGuildRequirementsAppropriate(const std::string& currentGuildId,
                                                                const GuildInfoDTO& newGuildInfo) const {
    // Above the middle by a height that grows as the screen gets taller, clear of the dialog's button.
    const auto refuse = [](const std::string& text) {
        const Vec2 screen = Screen::Size();
        // A height of zero would make the division invalid, so the ratio falls back to 1. On a
        // 9:16 screen the offset is 100 / 0.5625, about 178; on a 3:4 screen about 133.
        const float aspectRatio = screen.y > 0 ? screen.x / screen.y : 1;
        Controllers().InformationTextController->ShowInfoText(text, 100 / aspectRatio, 30);
        return false;
    };
    const GuildDTO& guild = newGuildInfo.guild;
    const bool isFull = guild.members.size() >= GuildController::MaxMembers;
    const bool isLevelTooLow = UserLevel() < guild.minLevelRequirement;
    // The last locked level itself is still refused: the player has to pass it, as the message
    // says. This comes before any reason that concerns the team.
    if (UserLevel() <= GuildController::LastLockedLevel)
        return refuse(fmt::format("Pass level {} to join a\nteam!", GuildController::LastLockedLevel));
    // An empty id means the player is in no team. A closed team is no obstacle then, since the
    // player can apply.
    if (currentGuildId.empty()) {
        if (isFull) return refuse("This team is full!");
        if (isLevelTooLow) return refuse("Your level is not enough\nfor this team!");
        return true;
    }
    if (currentGuildId == newGuildInfo.guildId) return refuse("You are already a member\nof this team!");
    if (isFull) return refuse("This team is full!");
    if (isLevelTooLow) return refuse("Your level is not enough\nfor this team!");
    // Only a player who already has a team is stopped by status 0; an open team can be changed to
    // directly.
    if (guild.status == 0) return refuse("You must leave your team\nbefore joining a new one!");
    return true;
}

void GuildAdvancedInfoPopup::OnJoinGuildButtonClicked() {
    PlayClickButtonAudio();
    if (!_newGuildInfo) return;
    const auto& args = Args<GuildInfoAdvancedPopupArgs>();
    if (!IsJoinGuildRequirementsAppropriate(args.CurrentGuildId, *_newGuildInfo)) return;
    // A change from one team to another is not requested here. The caller gets the new team's
    // record and takes over, and the popup closes.
    if (!args.CurrentGuildId.empty() && args.CurrentGuildId != _newGuildInfo->guildId) {
        args.OnChangeGuild(*_newGuildInfo);
        return ClosePopup();
    }
    SetLoading(true);
    if (_newGuildInfo->guild.status == 1) {
        Guilds().JoinGuild(args.GuildId, {this, [this](ReturnCodes code, const GuildInfoDTO* joined) {
                                              if (IsPopupClosed()) return;
                                              SetLoading(false);
                                              // The record may be null, so the caller gets an
                                              // empty one in its place and has to go by the code.
                                              Args<GuildInfoAdvancedPopupArgs>().OnJoinGuild(
                                                  code, joined ? *joined : GuildInfoDTO{});
                                              ClosePopup();
                                          }});
        return;
    }
    // An application is read against the player's record, so the backend must have all of it first.
    WhenFullySynced({this, &GuildAdvancedInfoPopup::Apply}, {this, [this] {
                                                                 // The sync failed, so no application was sent. The
                                                                 // popup stays open with the button free again, and
                                                                 // the player can retry.
                                                                 if (IsPopupClosed()) return;
                                                                 SetLoading(false);
                                                                 GuildTexts::Toast(GuildTexts::TryAgainLater);
                                                             }});
}

// Runs once the sync is done. The player may have closed the popup in the meantime, and then no
// application is sent.
void GuildAdvancedInfoPopup::Apply() {
    if (IsPopupClosed()) return;
    Guilds().ApplyGuild(Args<GuildInfoAdvancedPopupArgs>().GuildId,
                        {this, [this](ReturnCodes code, const ApplyGuildResponseDTO*) {
                             if (IsPopupClosed()) return;
                             SetLoading(false);
                             // Only the code is passed on. The popup closes whatever it says, so
                             // telling the player the outcome is up to the caller.
                             Args<GuildInfoAdvancedPopupArgs>().OnApplyGuild(code);
                             ClosePopup();
                         }});
}

}  // namespace tandix
