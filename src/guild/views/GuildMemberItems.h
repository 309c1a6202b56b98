#pragma once

#include <string>

#include "guild/views/RankedRow.h"

namespace tandix {

struct GuildDTO;
struct GuildMemberDTO;

/// The ranked line of one member, from the team's record: level and weekly help, leader and co-leader marks.
RankedRowData MemberRowData(const GuildDTO& guild, const GuildMemberDTO& member, int rank);

class ButtonWidget;

/// A member of the player's own team, which the leader and the co-leader can tap to manage.
class GuildMemberItem : public Widget {
public:
    GuildMemberItem(const GuildDTO& guild, const GuildMemberDTO& member, int rank,
                    Callback<GuildMemberItem&> onGuildMemberClicked);

    /// Shows the same member's record as it is now. The line that takes the touch stays, so a tap that began on it
    /// still lands.
    void Update(const GuildDTO& guild, const GuildMemberDTO& member, int rank);

    const std::string UserId;
    const bool IsMe;
    // As of the last update.
    int Rank;
    std::string UserName;
    bool IsLeader, IsCoLeader;

private:
    void BuildLayout() override;

    RankedRowData _data;
    Callback<GuildMemberItem&> _onGuildMemberClicked;
    Handle<ButtonWidget> _button;
    Handle<RankedRow> _row;
};

/// A member of another team as its card shows them: the same line, read only.
class GuildInfoMemberItem : public Widget {
public:
    GuildInfoMemberItem(const GuildDTO& guild, const GuildMemberDTO& member, int rank);

    const int Rank;
    const bool IsMe, IsLeader;

private:
    void BuildLayout() override;

    RankedRowData _data;
};

}  // namespace tandix
