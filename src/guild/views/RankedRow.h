#pragma once

#include <optional>
#include <string>
#include <vector>

#include "platform/ui/Image.h"
#include "platform/ui/Widget.h"

namespace tandix {

class LabelWidget;

/// One line of a ranked list: team members, team standings, leaderboards. The first places show a medal, the
/// player's own line is gold and the others dark; a member whose pass runs has a golden name.
struct RankedRowData {
    enum class Role { None, Leader, CoLeader };
    struct Stat {
        Image icon;
        std::string value;
        std::string title;  // a word under the value, or empty

        bool operator==(const Stat&) const = default;
    };

    int rank = 0;  // from 1
    std::string name;
    bool isMe = false;
    bool isGolden = false;         // the member's battle pass runs
    bool hasBrownOwnName = false;  // on the player's own line the name is brown rather than white
    bool isPro = false;
    Role role = Role::None;
    Image badge;                  // a team's badge, for rows of teams
    bool hasBadgeShadow = false;  // a darker disc under the badge, gold on the player's own line
    std::vector<Stat> stats;
    int prizeGold = 0;                       // shown when above 0
    std::string subtitle;                    // a second line under the name (a player's team), or empty
    bool statsBeside = false;                // the figures right of the name even on a row with a picture
    bool showMedals = true;                  // false: the first places show their number as every other place does
    std::optional<Color> foreignBackground;  // in place of the usual dark line for other players

    bool operator==(const RankedRowData&) const = default;
};

class RankedRow : public Widget {
public:
    static constexpr int MedalCount = 3;
    /// 255, 186, 0 and 58, 58, 58.
    static const Color SelfBackground, ForeignBackground;

    explicit RankedRow(RankedRowData data) : _data(std::move(data)) {}

    const RankedRowData& Data() const { return _data; }
    /// The player's own line follows a rename while it shows.
    void SetName(const std::string& name);

private:
    void BuildLayout() override;

    RankedRowData _data;
    Handle<LabelWidget> _name;
};

/// The server's clock is before the end of the member's pass (strictly).
bool IsPassRunning(int battlePassEndTimestamp);

/// The member's mark under the team's leader and co-leader (the leader's first); an empty id marks nobody.
RankedRowData::Role RoleOf(const std::string& memberId, const std::string& leaderId, const std::string& coLeaderId);

bool IsPlayer(const std::string& userId);

/// A team member's line from the team's record and the member's, without its figures: the player's own line, a
/// golden name while the member's pass runs, the pro mark where the member's record has one, the role.
template <class Team, class Member>
RankedRowData MemberRow(const Team& team, const Member& member, int rank) {
    RankedRowData row{.rank = rank,
                      .name = member.nickname,
                      .isMe = IsPlayer(member.memberId),
                      .isGolden = IsPassRunning(member.battlePassEndTimestamp),
                      .role = RoleOf(member.memberId, team.leaderMemberId, team.coLeaderMemberId)};
    if constexpr (requires { member.isPro; }) row.isPro = member.isPro;
    return row;
}

}  // namespace tandix
