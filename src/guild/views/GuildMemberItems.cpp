#include "guild/views/GuildMemberItems.h"

#include "core/Shorthands.h"
#include "platform/ui/Ui.h"
#include "player/network/wire/GuildRecords.h"
#include "player/record/UserController.h"
#include "ui/theme/Icon.h"

namespace tandix {

RankedRowData MemberRowData(const GuildDTO& guild, const GuildMemberDTO& member, int rank) {
    RankedRowData row = MemberRow(guild, member, rank);
    row.stats = {{Icon::Star, std::to_string(member.currentLevel), "Level"},
                 {Icon::Heart, std::to_string(member.weeklyHelp), "Help"}};
    return row;
}

GuildMemberItem::GuildMemberItem(const GuildDTO& guild, const GuildMemberDTO& member, int rank,
                                 Callback<GuildMemberItem&> onGuildMemberClicked)
    : Rank(rank),
      UserId(member.memberId),
      UserName(member.nickname),
      IsMe(IsPlayer(member.memberId)),
      IsLeader(!guild.leaderMemberId.empty() && guild.leaderMemberId == member.memberId),
      IsCoLeader(!guild.coLeaderMemberId.empty() && guild.coLeaderMemberId == member.memberId),
      _data(MemberRowData(guild, member, rank)),
      _onGuildMemberClicked(std::move(onGuildMemberClicked)) {}

void GuildMemberItem::BuildLayout() {
    Add(Tappable(View<RankedRow>(_data).FillWidth()).Named("member-" + UserId).FillWidth().OnTap(this, [this] {
        _onGuildMemberClicked(*this);
    }));
}

}  // namespace tandix
