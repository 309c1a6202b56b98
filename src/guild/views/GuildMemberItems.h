#pragma once

#include <string>

#include "guild/views/RankedRow.h"

namespace tandix {

struct GuildDTO;
struct GuildMemberDTO;

/// The ranked line of one member, from the team's record: level and weekly help, leader and co-leader marks.
RankedRowData MemberRowData(const GuildDTO& guild, const GuildMemberDTO& member, int rank);

/// A member of the player's own team, which the leader and the co-leader can tap to manage.
class GuildMemberItem : public Widget {
public:
    GuildMemberItem(const GuildDTO& guild, const GuildMemberDTO& member, int rank,
                    Callback<GuildMemberItem&> onGuildMemberClicked);

    const int Rank;
    const std::string UserId, UserName;
    const bool IsMe, IsLeader, IsCoLeader;

private:
    void BuildLayout() override;

    RankedRowData _data;
    Callback<GuildMemberItem&> _onGuildMemberClicked;
};

}  // namespace tandix
