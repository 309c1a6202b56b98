/*
 * Applies the team's chat messages to the menu's cached team record and redraws from it.
 * AddTeamMessage handles presence, joins and departures and hands the rest to AddLeadersMessage,
 * which first checks the sender against the record. Changes made locally are shown through
 * RefreshGuild; some messages also, or instead, have the menu read the team again through
 * GetGuildInfoSilence. Being kicked, or hearing our own departure, ends the chat connection and
 * clears the rows.
 */
#include "guild/pages/GuildChatPage.h"

#include "guild/pages/GuildChatPageInternal.h"
#include "guild/pages/GuildMenuPage.h"
#include "platform/ui/Ui.h"

// The messages about the team itself: who is online, who joins, leaves or is removed, and what the leaders change;
// and the upkeep of the team record that the team page shows.

namespace tandix {

using namespace guild_chat;

// The type decides which record class the unchecked casts assume, so type and record must match.
void GuildChatPage::AddTeamMessage(ChatMessageTypes type, const BaseChatMessageDTO& record) {
    switch (type) {
        case Type::JoinChat: {
            const auto& join = static_cast<const JoinChatMessageDTO&>(record);
            // The one who joined is online, so the count is at least 1 after a join; a leave stops
            // at 0.
            _guildChatOnlineUserCount = std::max(1, _guildChatOnlineUserCount + 1);
            WriteOnlineCount();
            SetMemberLevel(join.userId, join.currentLevel);
            return RefreshGuild();
        }
        case Type::LeaveChat:
            _guildChatOnlineUserCount = std::max(0, _guildChatOnlineUserCount - 1);
            return WriteOnlineCount();
        case Type::JoinGuild: {
            const auto& join = static_cast<const JoinGuildMessageDTO&>(record);
            AddNoticeRow(fmt::format("{0} joined team", join.guildMember.nickname), true);
            AddMember(join.guildMember);
            return RefreshGuild();
        }
        case Type::LeaveGuild: return OnMemberLeft(record);
        case Type::AcceptApplyGuild: return Menu().GetGuildInfoSilence();
        default: return AddLeadersMessage(type, record);
    }
}

void GuildChatPage::OnMemberLeft(const BaseChatMessageDTO& record) {
    // Our own goodbye, sent by SendChatLeaveGuildMessage, comes back here and closes the
    // connection, so no notice is written and no member is removed.
    if (record.senderId == Me()) {
        DisconnectFromChatServer();
        return RemoveAllRows();
    }
    AddNoticeRow(fmt::format("{0} left team", record.senderName), false);
    RemoveHelpCard(_guildHelpItemsDict, record.senderId);
    RemoveHelpCard(_guildSagaHelpItemsDict, record.senderId);
    RemoveMember(record.senderId);
    // Shows the removal at once from the cached record, without waiting for the read asked for
    // next.
    RefreshGuild();
    Menu().GetGuildInfoSilence();
}

// Only the leaders rule the team: from anyone else these change nothing here, and the team is read again.
void GuildChatPage::AddLeadersMessage(ChatMessageTypes type, const BaseChatMessageDTO& record) {
    std::optional<GuildInfoDTO>& guild = Menu().GuildInfo;
    switch (type) {
        case Type::UpdateGuild: {
            if (!IsLeaderOrCoLeader(record.senderId)) return Menu().GetGuildInfoSilence();
            const auto& update = static_cast<const UpdateGuildMessageDTO&>(record);
            if (guild) {
                guild->guild.guildDescription = update.guildDescription;
                guild->guild.minLevelRequirement = update.minLevelRequirement;
                guild->guild.status = update.status;
            }
            return RefreshGuild();
        }
        case Type::KickFromGuild: {
            if (!IsLeaderOrCoLeader(record.senderId)) return Menu().GetGuildInfoSilence();
            const auto& kick = static_cast<const KickGuildMemberMessageDTO&>(record);
            if (kick.kickUserId == Me()) return OnKicked();
            RemoveMember(kick.kickUserId);
            return RefreshGuild();
        }
        case Type::PromoteInGuild:
            if (!IsLeader(record.senderId)) return Menu().GetGuildInfoSilence();
            // The record has one co-leader field, so a promotion replaces the previous co-leader
            // and needs no demotion first.
            if (guild)
                guild->guild.coLeaderMemberId = static_cast<const PromoteGuildMemberMessageDTO&>(record).promoteUserId;
            return RefreshGuild();
        case Type::DemoteInGuild:
            if (!IsLeader(record.senderId)) return Menu().GetGuildInfoSilence();
            if (guild) guild->guild.coLeaderMemberId.clear();
            return RefreshGuild();
        default: return;
    }
}

void GuildChatPage::OnKicked() {
    Guilds().OnLeaveGuild();
    Menu().ShowGuildFirstTab();
    Menu().SetGuildInfo(nullptr);
    DisconnectFromChatServer();
    RemoveAllRows();
}

void GuildChatPage::RefreshGuild() {
    if (Menu().GuildInfo) Menu().UpdateGuildInfoSilence(*Menu().GuildInfo);
}

bool GuildChatPage::IsLeader(const std::string& userId) const {
    const auto& info = Menu().GuildInfo;
    return info && !userId.empty() && info->guild.leaderMemberId == userId;
}

// An empty id matches nobody. The co-leader field is empty while the team has none, so without
// that test a record with no sender would pass as the co-leader's.
bool GuildChatPage::IsLeaderOrCoLeader(const std::string& userId) const {
    const auto& info = Menu().GuildInfo;
    return IsLeader(userId) || (info && !userId.empty() && info->guild.coLeaderMemberId == userId);
}

// The team's record

void GuildChatPage::AddMember(const GuildMemberDTO& member) {
    std::optional<GuildInfoDTO>& info = Menu().GuildInfo;
    if (!info || info->guild.members.empty()) return;
    auto& members = info->guild.members;
    // A member already listed is not added again, which also keeps their score from counting
    // twice: level 30 with high score 12 adds 42 once.
    if (std::ranges::any_of(members, [&](const GuildMemberDTO& m) { return m.memberId == member.memberId; })) return;
    info->guild.totalGuildScore += member.currentLevel + member.highScore;
    members.push_back(member);
}

// The cached record's row of that member, when the record has a member list that holds it.
GuildMemberDTO* GuildChatPage::FindMember(const std::string& memberId) const {
    std::optional<GuildInfoDTO>& info = Menu().GuildInfo;
    if (!info) return nullptr;
    auto& members = info->guild.members;
    // The pointer goes into the member vector: adding or erasing a member, or replacing the
    // record, makes it invalid.
    const auto found = std::ranges::find(members, memberId, &GuildMemberDTO::memberId);
    return found == members.end() ? nullptr : &*found;
}

void GuildChatPage::RemoveMember(const std::string& memberId) {
    GuildMemberDTO* member = FindMember(memberId);
    if (!member) return;
    GuildDTO& guild = Menu().GuildInfo->guild;
    // The totals are lowered while the pointer still holds; the erase then drops that one element
    // by its address.
    guild.totalGuildScore -= member->currentLevel + member->highScore;
    guild.totalWeeklyHelp -= member->weeklyHelp;
    std::erase_if(guild.members, [member](const GuildMemberDTO& m) { return &m == member; });
}

void GuildChatPage::SetMemberLevel(const std::string& memberId, int level) {
    GuildMemberDTO* member = FindMember(memberId);
    if (!member) return;
    GuildDTO& guild = Menu().GuildInfo->guild;
    // Only the difference counts: a total of 500 and a level going from 40 to 42 give 502.
    guild.totalGuildScore = std::max(0, guild.totalGuildScore + level - member->currentLevel);
    member->currentLevel = level;
    member->guildScore = level;
}

void GuildChatPage::CountHelpGiven(const std::string& memberId) {
    GuildMemberDTO* member = FindMember(memberId);
    // An unknown giver changes neither count, so the team's total moves only together with a
    // member's.
    if (!member) return;
    ++Menu().GuildInfo->guild.totalWeeklyHelp;
    ++member->weeklyHelp;
}

int GuildChatPage::MyJoinTimestamp() const {
    const GuildMemberDTO* me = FindMember(Me());
    return me ? me->joinTimestamp : 0;
}

}  // namespace tandix
