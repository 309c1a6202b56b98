/*
 * Shows the team's header and member list and lets its leaders kick, promote and demote. ShowPage
 * and UpdatePage replace the page's own copy of the record, and Build fits the rows to it. A tap
 * on a row picks the allowed operations and opens the bubble by that row; the chosen one asks for
 * confirmation, calls the backend, and only after an OK tells the team through SendAsPlayer. The
 * page does not edit its copy after such a change: the chat, or a fresh read when the chat is not
 * connected, brings the new record back.
 */
#include "guild/pages/GuildInfoPage.h"

#include <algorithm>

#include <fmt/format.h>

#include "core/ControllerManager.h"
#include "core/Shorthands.h"
#include "core/theme/Icon.h"
#include "guild/GuildController.h"
#include "guild/GuildPopupArgs.h"
#include "guild/chat/ChatController.h"
#include "guild/pages/GuildChatSlot.h"
#include "guild/pages/GuildMenuPage.h"
#include "guild/views/GuildInfoItem.h"
#include "guild/views/GuildMemberItems.h"
#include "platform/runtime/Input.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Ui.h"
#include "platform/ui/widgets/ButtonWidget.h"
#include "player/network/wire/ChatRecords.h"
#include "player/record/UserController.h"
#include "ui/popup/PopupController.h"

namespace tandix {
namespace {

GuildController& Guilds() {
    return *Controllers().GuildController;
}

void Ask(std::string title, std::string description, Action onAccept) {
    GuildQuestionPopupArgs args;
    args.Title = std::move(title);
    args.Description = std::move(description);
    args.OnAccept = std::move(onAccept);
    Popups().ShowGuildQuestionPopup(std::move(args));
}

std::string Red(const std::string& name) {
    return fmt::format("<color=red>{}</color>", name);
}

constexpr float BubbleWidth = 436;
constexpr float BubbleX = 200;  // over the figures of the rows
constexpr float ArrowSize = 64;
constexpr float ArrowReach = 40;  // from the middle of the row to the tip of the arrow

}  // namespace

// The bubble

void GuildMemberOperationsItem::BuildLayout() {
    // The buttons are built once, but their actions change with each member, so each button holds
    // the address of its slot and reads it at the tap. The action is copied first, so it stays
    // whole while it runs even if the slot is filled anew; the bubble closes after it.
    const auto button = [this](const char* caption, const Swatch& swatch, const char* name, Action* slot) {
        return Button(caption, swatch).Compact().Width(360).Named(name).OnTap(this, [this, slot] {
            const Action chosen = *slot;
            chosen();
            HideGuildMemberOperations();
        });
    };
    const UiList content = {
        Picture(Icon::ArrowUp).Size(ArrowSize).Hidden().Bind(_arrowTop),
        Panel(Theme::BubblePanel,
              {
                  button("Kick", Theme::Danger, "kick", &_onKickMember).Bind(_kickButton),
                  button("Promote", Theme::Primary, "promote", &_onPromoteMember).Bind(_promoteButton),
                  button("Demote", Theme::Pay, "demote", &_onDemoteMember).Bind(_demoteButton),
              })
            .Gap(14)
            .Width(BubbleWidth),
        Picture(Icon::ArrowDown).Size(ArrowSize).Hidden().Bind(_arrowBottom),
    };
    // The negative gap lets the arrow overlap the panel by 8, so the two join.
    Add(Column(content).Gap(-8).Pin(Anchor::Center).Bind(_bubble));
    SetVisible(false);
}

void GuildMemberOperationsItem::ShowGuildMemberOperations(GuildMemberOperationTypes type, Vec2 memberItemPosition,
                                                          Action onKickMember, Action onPromoteMember,
                                                          Action onDemoteMember) {
    // Stops the grow animation of an earlier showing, which would otherwise go on scaling this
    // one.
    HideGuildMemberOperations();
    _arrowTop->SetVisible(false);
    _arrowBottom->SetVisible(false);
    _onKickMember = std::move(onKickMember);
    _onPromoteMember = std::move(onPromoteMember);
    _onDemoteMember = std::move(onDemoteMember);
    _kickButton->SetVisible(true);
    _promoteButton->SetVisible(type == GuildMemberOperationTypes::KickPromote);
    _demoteButton->SetVisible(type == GuildMemberOperationTypes::KickDemote);
    // Below a row in the upper half of the screen, its arrow pointing up at the row; above one in the lower half.
    // Always at its own x, over the row's figures.
    const bool isUpper = memberItemPosition.y > 0;
    _arrowTop->SetVisible(isUpper);
    _arrowBottom->SetVisible(!isUpper);
    SetVisible(true);
    // Measured at full scale and after buttons and arrow are set, since they decide the height
    // from which the position is worked out.
    _bubble->SetScale(1);
    const float height = _bubble->GetSize().y;
    // With a height of 260, a row at y 300 puts the middle of the bubble at 300 - 40 - 130 = 130
    // and its top edge at 260, 40 below the row. A row at -200 gives -30, and the bottom edge lies
    // at -160, 40 above the row. A row at exactly 0 counts as lower.
    const float y =
        isUpper ? memberItemPosition.y - ArrowReach - height / 2 : memberItemPosition.y + ArrowReach + height / 2;
    _bubble->MoveTo({BubbleX, y});
    _bubble->SetScale(0);
    _showSequence = _bubble->GetNode().TweenScale(Vec3(1), 0.32f).Ease(Ease::OutBack);
}

void GuildMemberOperationsItem::HideGuildMemberOperations() {
    _showSequence.Kill(false);
    SetVisible(false);
}

// A finger that comes down anywhere but on one of its buttons closes the bubble, and goes on to whatever it touched.
void GuildMemberOperationsItem::OnUpdate() {
    if (!IsVisible()) return;
    const auto touch = Input::GetTouch();
    // Only the frame in which the finger comes down counts; moves and lifts leave the bubble
    // alone.
    if (!touch || touch->phase != TouchPhase::Began) return;
    const Vec2 at = Canvas::FromScreen(touch->position);
    for (ButtonWidget* button : {_kickButton.Get(), _promoteButton.Get(), _demoteButton.Get()}) {
        // Closing now would hide the button before its tap is complete. Hidden buttons are passed
        // over, so a touch where one would be closes the bubble.
        if (button && button->IsVisible() && button->CanvasBox().Contains(at)) return;
    }
    HideGuildMemberOperations();
}

// The page

void GuildInfoPage::BuildLayout() {
    const UiList header = {
        View<GuildInfoItem>().Grow().Bind(_guildInfoItem),
        IconButton(Icon::Info, Theme::Secondary)
            .Named("teaminfo")
            .OnTap(this, &GuildInfoPage::OnGuildInfoButtonClicked),
    };
    Add(Column(
            {Row(header).Gap(14).FillWidth(),
             Panel(Theme::DarkPanel, {Scroll().Gap(12).Padding({6, 6, 6, 30}).Fill().Bind(_guildInfoMembersScrollRect)})
                 .Grow()
                 .FillWidth()
                 .Padding(14)})
            .Gap(18)
            .Fill());
    Add(View<GuildMemberOperationsItem>().Cover().Bind(_guildMemberOperationsItem));
}

void GuildInfoPage::OnCreate() {
    LockWhileMenuDrags(*_guildInfoMembersScrollRect);
}

void GuildInfoPage::ShowPage(const GuildInfoDTO& guildInfo) {
    SetVisible(true);
    _guildInfo = guildInfo;
    Build();
    // Only a fresh showing resets the scrolling; UpdatePage leaves the list where the player has
    // scrolled it.
    ResetScrollRect(*_guildInfoMembersScrollRect);
}

void GuildInfoPage::UpdatePage(const GuildInfoDTO& guildInfo) {
    _guildInfo = guildInfo;
    Build();
}

void GuildInfoPage::HidePage() {
    // The bubble belongs to a row of the list, so it closes with the page and is not found open at
    // the next showing.
    _guildMemberOperationsItem->HideGuildMemberOperations();
    SetVisible(false);
}

// The record is read again whenever the team's chat tells of a change, so a member who is still there keeps their line:
// a finger that is on it when the list is rebuilt still taps it.
void GuildInfoPage::Build() {
    const GuildDTO& guild = _guildInfo->guild;
    _guildInfoItem->Init(_guildInfo->guildId, guild.guildName, guild.guildDescription, guild.countryCode, guild.badgeId,
                         static_cast<int>(guild.members.size()));
    // Rows are matched by member id. With old rows A, B, C and new members C, A, D, the rows of C
    // and A are taken over and updated to ranks 1 and 2, D is made with rank 3, and B, which
    // nobody took, is removed at the end.
    std::vector<Handle<GuildMemberItem>> rows;
    int rank = 0;
    for (const GuildMemberDTO& member : guild.members) {
        const auto kept = std::ranges::find_if(_instantiatedGuildMemberItems, [&](const Handle<GuildMemberItem>& row) {
            return row && row->UserId == member.memberId;
        });
        GuildMemberItem* row = nullptr;
        if (kept != _instantiatedGuildMemberItems.end()) {
            // Leaves null in the old list, so that the last loop finds only members who are gone
            // and no row is taken twice.
            row = std::exchange(*kept, nullptr);
            row->Update(guild, member, rank + 1);
        } else {
            row = _guildInfoMembersScrollRect->Add(
                View<GuildMemberItem>(guild, member, rank + 1,
                                      Callback<GuildMemberItem&>{this, &GuildInfoPage::OnGuildMemberItemClicked})
                    .FillWidth());
        }
        // Sibling indexes start at 0 and shown ranks at 1, so the count goes up only here. Setting
        // the index in list order moves each row, kept or new, to its place.
        row->GetNode().SetSiblingIndex(rank++);
        rows.emplace_back(row);
    }
    for (GuildMemberItem* gone : _instantiatedGuildMemberItems) {
        if (gone) gone->Remove();
    }
    _instantiatedGuildMemberItems = std::move(rows);
}

void GuildInfoPage::OnGuildMemberItemClicked(GuildMemberItem& row) {
    // No operations on oneself or on the leader, and none when the touch was a drag of the menu.
    if (IsMenuDragging() || row.IsMe || row.IsLeader || !_guildInfo) return;
    const GuildDTO& guild = _guildInfo->guild;
    const std::string me = Player().GetUserId();
    const bool isLeader = guild.leaderMemberId == me;
    // An empty id means there is no co-leader, so it must not match.
    const bool isCoLeader = !guild.coLeaderMemberId.empty() && guild.coLeaderMemberId == me;
    if (!isLeader && !isCoLeader) return;

    // Copied, because a rebuild may remove the row while a question is still open.
    const std::string id = row.UserId, name = row.UserName;
    const Action kick{this, [this, id, name] { KickMember(id, name); }};
    const Vec2 at = row.CanvasPosition();
    // A co-leader may only kick. The empty actions belong to buttons that this type hides.
    if (isCoLeader)
        return _guildMemberOperationsItem->ShowGuildMemberOperations(GuildMemberOperationTypes::Kick, at, kick, {}, {});
    if (row.IsCoLeader) {
        return _guildMemberOperationsItem->ShowGuildMemberOperations(
            GuildMemberOperationTypes::KickDemote, at, kick, {}, {this, [this, id, name] { DemoteMember(id, name); }});
    }
    Action promote{this, [this, id, name] { PromoteMember(id, name); }};
    if (!guild.coLeaderMemberId.empty()) {
        const std::string previous = guild.coLeaderMemberId, previousName = FindMemberNameFromUserId(previous);
        promote = {this, [this, id, name, previous, previousName] {
                       PromoteMemberWithChange(id, name, previous, previousName);
                   }};
    }
    _guildMemberOperationsItem->ShowGuildMemberOperations(GuildMemberOperationTypes::KickPromote, at, kick, promote,
                                                          {});
}

void GuildInfoPage::KickMember(const std::string& userId, const std::string& userName) {
    // Taken when the question opens, so the request names the team the member was tapped in even
    // if the page gets another record meanwhile.
    const std::string guildId = _guildInfo ? _guildInfo->guildId : "";
    Ask("Kick Member?", fmt::format("Do you want to kick\n{} out of\nyour team?", Red(userName)),
        {this, [this, userId, userName, guildId] {
             // Kicking asks twice: the second question starts only from the first one's accept,
             // and the request goes out after both.
             Ask("Warning!",
                 fmt::format("{} won't\nbe able to <color=red>rejoin</color> your\nteam. Continue?", Red(userName)),
                 {this, [this, userId, guildId] {
                      Guilds().KickGuildMember(userId, guildId, {this, [this, userId](ReturnCodes code) {
                                                                     // Any other code leaves the team as it is: no
                                                                     // message goes out from here.
                                                                     if (code == ReturnCodes::OK)
                                                                         SendKickMemberMessage(userId);
                                                                 }});
                  }});
         }});
}

void GuildInfoPage::PromoteMember(const std::string& userId, const std::string& userName) {
    const std::string guildId = _guildInfo ? _guildInfo->guildId : "";
    Ask("Promote Member", fmt::format("Promote\n{} to\nco-leader?", Red(userName)),
        {this, [this, userId, guildId] {
             Guilds().PromoteGuildMember(userId, guildId, {this, [this, userId](ReturnCodes code) {
                                                               if (code == ReturnCodes::OK)
                                                                   SendPromoteMemberMessage(userId);
                                                           }});
         }});
}

// Differs from PromoteMember only in its question, which names both members; request and message
// are the same.
void GuildInfoPage::PromoteMemberWithChange(const std::string& userId, const std::string& userName,
                                            const std::string& /*previousCoLeaderUserId*/,
                                            const std::string& previousCoLeaderUserName) {
    const std::string guildId = _guildInfo ? _guildInfo->guildId : "";
    // The backend moves the role: no demote is sent.
    Ask("Co-leader Change",
        fmt::format("Change Co-leader\nfrom {} to\n{}?", Red(previousCoLeaderUserName), Red(userName)),
        {this, [this, userId, guildId] {
             Guilds().PromoteGuildMember(userId, guildId, {this, [this, userId](ReturnCodes code) {
                                                               if (code == ReturnCodes::OK)
                                                                   SendPromoteMemberMessage(userId);
                                                           }});
         }});
}

void GuildInfoPage::DemoteMember(const std::string& userId, const std::string& userName) {
    const std::string guildId = _guildInfo ? _guildInfo->guildId : "";
    Ask("Demote Member", fmt::format("Demote\n{} from\nco-leader?", Red(userName)),
        {this, [this, userId, guildId] {
             Guilds().DemoteGuildMember(userId, guildId, {this, [this, userId](ReturnCodes code) {
                                                              if (code == ReturnCodes::OK)
                                                                  SendDemoteMemberMessage(userId);
                                                          }});
         }});
}

std::string GuildInfoPage::FindMemberNameFromUserId(const std::string& userId) const {
    if (!_guildInfo) return "";
    for (const GuildMemberDTO& member : _guildInfo->guild.members) {
        if (member.memberId == userId) return member.nickname;
    }
    return "";
}

// The chat applies the message to the team's record, the sender's own included, and the list follows from there.
bool GuildInfoPage::SendAsPlayer(ChatMessageTypes type, BaseChatMessageDTO& message) {
    ChatController& chat = *Controllers().ChatController;
    if (!chat.IsConnectedToChatServer()) {
        // Without the chat nothing would bring the change back here: read the team again.
        Menu().GetGuildInfoSilence();
        return false;
    }
    const UserController& user = Player();
    // The receiving chat pages check this id against their record's leaders before they apply the
    // change.
    message.senderId = user.GetUserId();
    message.senderName = user.GetNickname();
    chat.SendTextMessageToChatServer(type, message);
    return true;
}

void GuildInfoPage::SendKickMemberMessage(const std::string& kickUserId) {
    // On the kicked member's own page this message leads to OnKicked; the others drop the member
    // from their record.
    KickGuildMemberMessageDTO message;
    message.kickUserId = kickUserId;
    SendAsPlayer(ChatMessageTypes::KickFromGuild, message);
}

void GuildInfoPage::SendPromoteMemberMessage(const std::string& promoteUserId) {
    // Receivers write this id over the co-leader field, which also unseats the previous one.
    PromoteGuildMemberMessageDTO message;
    message.promoteUserId = promoteUserId;
    SendAsPlayer(ChatMessageTypes::PromoteInGuild, message);
}

void GuildInfoPage::SendDemoteMemberMessage(const std::string& demoteUserId) {
    DemoteGuildMemberMessageDTO message;
    message.demoteUserId = demoteUserId;
    SendAsPlayer(ChatMessageTypes::DemoteInGuild, message);
}

void GuildInfoPage::OnGuildInfoButtonClicked() {
    PlayClickButtonAudio();
    // The popup works from the menu's record, not from this page's copy, and there is nothing to
    // show without one.
    if (!Menu().GuildInfo) return;
    GuildInfoBasicPopupArgs args;
    args.GuildInfo = *Menu().GuildInfo;
    // Sets the menu's record before telling the team, then redraws the header here; the other
    // members get the change through the UpdateGuild message.
    args.OnUpdateGuild = {this, [this](const GuildInfoDTO& updated) {
                              Menu().SetGuildInfo(&updated);
                              Menu().ChatPage().SendChatUpdateGuildMessage(updated);
                              const GuildDTO& g = updated.guild;
                              _guildInfoItem->Init(updated.guildId, g.guildName, g.guildDescription, g.countryCode,
                                                   g.badgeId, static_cast<int>(g.members.size()));
                          }};
    // The order matters: the record is dropped and the joinable teams are in place before the
    // goodbye, since ShowGuildFirstTab runs as soon as the chat is left, at once when it was not
    // connected.
    args.OnLeaveGuild = {this, [this](const std::vector<GuildInfoDTO>& joinable) {
                             GuildMenuPage& menu = Menu();
                             menu.IsJoinToNewGuild = false;
                             menu.SetGuildInfo(nullptr);
                             menu.SetSuggestedGuilds(joinable);
                             menu.ChatPage().SendChatLeaveGuildMessage({&menu, &GuildMenuPage::ShowGuildFirstTab});
                         }};
    Popups().ShowGuildBasicInfoPopup(std::move(args));
}

}  // namespace tandix
