/*
 * Turns team records into ranked lines, one kind that takes taps and one that is read only. Both
 * compute their row data at construction and draw it in BuildLayout. The tappable kind also
 * accepts newer records and swaps its drawn row when the data differs.
 */
#include "guild/views/GuildMemberItems.h"

#include "core/Shorthands.h"
#include "core/theme/Icon.h"
#include "platform/ui/Ui.h"
#include "player/network/wire/GuildRecords.h"
#include "player/record/UserController.h"

namespace tandix {

RankedRowData MemberRowData(const GuildDTO& guild, const GuildMemberDTO& member, int rank) {
    RankedRowData row = MemberRow(guild, member, rank);
    // Replaces any stats that MemberRow has set; level 42 with 7 helps shows 42 first, then 7.
    row.stats = {{Icon::Star, std::to_string(member.currentLevel), "Level"},
                 {Icon::Heart, std::to_string(member.weeklyHelp), "Help"}};
    return row;
}

GuildMemberItem::GuildMemberItem(const GuildDTO& guild, const GuildMemberDTO& member, int rank,
                                 Callback<GuildMemberItem&> onGuildMemberClicked)
    : UserId(member.memberId),
      IsMe(IsPlayer(member.memberId)),
      Rank(rank),
      UserName(member.nickname),
      IsLeader(!guild.leaderMemberId.empty() && guild.leaderMemberId == member.memberId),
      IsCoLeader(!guild.coLeaderMemberId.empty() && guild.coLeaderMemberId == member.memberId),
      _data(MemberRowData(guild, member, rank)),
      _onGuildMemberClicked(std::move(onGuildMemberClicked)) {}

void GuildMemberItem::Update(const GuildDTO& guild, const GuildMemberDTO& member, int rank) {
    Rank = rank;
    UserName = member.nickname;
    // An empty leader id matches nobody, not even a member whose own id is empty.
    IsLeader = !guild.leaderMemberId.empty() && guild.leaderMemberId == member.memberId;
    IsCoLeader = !guild.coLeaderMemberId.empty() && guild.coLeaderMemberId == member.memberId;
    RankedRowData data = MemberRowData(guild, member, rank);
    // The public fields are already fresh here, so a tap handler reads the current role even when
    // nothing is redrawn.
    if (data == _data) return;
    _data = std::move(data);
    // Before the layout is built there is no button, and BuildLayout will draw the stored data.
    if (!_button) return;
    // The old row goes first, or the button would hold two.
    if (_row) _row->Remove();
    _row = _button->Add(View<RankedRow>(_data).FillWidth());
}

void GuildMemberItem::BuildLayout() {
    Add(Tappable(View<RankedRow>(_data).FillWidth().Bind(_row))
            .Named("member-" + UserId)
            .FillWidth()
            .OnTap(this, [this] { _onGuildMemberClicked(*this); })
            .Bind(_button));
}

GuildInfoMemberItem::GuildInfoMemberItem(const GuildDTO& guild, const GuildMemberDTO& member, int rank)
    : Rank(rank),
      IsMe(IsPlayer(member.memberId)),
      IsLeader(!guild.leaderMemberId.empty() && guild.leaderMemberId == member.memberId),
      _data(MemberRowData(guild, member, rank)) {}

void GuildInfoMemberItem::BuildLayout() {
    Add(View<RankedRow>(_data).FillWidth());
}

}  // namespace tandix
