#include "guild/views/RankedRow.h"

#include "core/Shorthands.h"
#include "core/theme/Icon.h"
#include "guild/views/ProBadgeUI.h"
#include "platform/ui/Ui.h"
#include "player/record/UserController.h"

namespace tandix {
namespace {

constexpr const char* Medals[RankedRow::MedalCount] = {Icon::Medal, Icon::MedalSilver, Icon::MedalBronze};

// Titles: dark gold on the player's own row, grey on the others, a darker grey under the figures than under a
// leader's or co-leader's name.
constexpr Color SelfTitle = Color::Hex(0xA17703);
constexpr Color ForeignTitle = Color::Hex(0x999999);
constexpr Color ForeignStatTitle = Color::Hex(0x808080);
// The figures sit on a near-black inset: the gold of the own line would swallow the star and the dark gold title,
// which read at 4.6:1 on it, and the grey title at 4.7:1.
constexpr Color FigureInset = Color::Hex(0x111111);
constexpr Color GoldenName = Color::Hex(0xFFFF00);
constexpr Color BrownName = Color::Hex(0x7D5C1A);
constexpr Color SelfBadgeShadow = Color::Hex(0xA07800);
constexpr Color ForeignBadgeShadow = Color::Hex(0x2B2B2B);
constexpr float BadgeSize = 84;

constexpr float RankWidth = 104;  // four digits before they shrink

Ui RankMark(int rank, bool isMe, bool showMedals) {
    if (showMedals && rank >= 1 && rank <= RankedRow::MedalCount) {
        return Stack({Picture(Medals[rank - 1]).Size(88)}).Width(RankWidth);
    }
    const TextStyle style = Theme::Heading.Sized(50);
    return Label(std::to_string(rank), style)
        .SingleLine()
        .Colored(isMe ? Theme::White : Color::Hex(0xB4B4B4))
        .Width(RankWidth);
}

Ui RoleMark(RankedRowData::Role role, bool isMe) {
    if (role == RankedRowData::Role::None) return Ui();
    const bool leader = role == RankedRowData::Role::Leader;
    // On the inset the subtitle and the figures sit on, where the own line's dark gold reads.
    return Panel(PanelStyle::Flat(FigureInset, 18), {Row({Picture(leader ? Icon::Crown : Icon::Shield).Size(40),
                                                          Label(leader ? "Leader" : "Co-leader", Theme::Small.Sized(30))
                                                              .Colored(isMe ? SelfTitle : ForeignTitle)})
                                                         .Gap(6)})
        .Padding({12, 2});
}

}  // namespace

const Color RankedRow::SelfBackground = Color::Hex(0xFFBA00);
const Color RankedRow::ForeignBackground = Color::Hex(0x3A3A3A);

bool IsPassRunning(int battlePassEndTimestamp) {
    return ServerNow() < battlePassEndTimestamp;
}

RankedRowData::Role RoleOf(const std::string& memberId, const std::string& leaderId, const std::string& coLeaderId) {
    if (!leaderId.empty() && leaderId == memberId) return RankedRowData::Role::Leader;
    if (!coLeaderId.empty() && coLeaderId == memberId) return RankedRowData::Role::CoLeader;
    return RankedRowData::Role::None;
}

bool IsPlayer(const std::string& userId) {
    return userId == Player().GetUserId();
}

void RankedRow::SetName(const std::string& name) {
    _data.name = name;
    _name->SetText(name);
}

void RankedRow::BuildLayout() {
    const RankedRowData& d = _data;
    LabelUi name = Label(d.name, Theme::Heading.Sized(46)).Plain().SingleLine().AlignLeft().Bind(_name);
    if (d.isGolden) {
        name = name.Colored(GoldenName);
    } else if (d.isMe && d.hasBrownOwnName) {
        name = name.Colored(BrownName);
    }
    UiList stats;
    for (const RankedRowData::Stat& stat : d.stats) {
        const UiList value = {stat.icon.IsEmpty() ? Ui() : Picture(stat.icon).Size(50),
                              Label(stat.value, Theme::Heading.Sized(42)).SingleLine()};
        stats.push_back(
            Panel(PanelStyle::Flat(FigureInset, 24),
                  {Row(value).Gap(6),
                   stat.title.empty()
                       ? Ui()
                       : Label(stat.title, Theme::Small.Sized(28)).Colored(d.isMe ? SelfTitle : ForeignStatTitle)})
                .Gap(0)
                .Padding({14, 4})
                .MinSize(stat.title.empty() ? 130 : 170, 0));  // wider for the millions of a team's stars
    }
    // A team's row is crowded by its badge and prize: its stats go under the name. A player's row keeps them beside.
    const bool statsUnderName = !d.badge.IsEmpty() && !d.statsBeside;
    const UiList nameColumn = {
        Row({name, d.isPro ? View<ProBadgeUI>(54) : Ui()}).Gap(8),
        d.subtitle.empty() ? Ui()
                           : Panel(PanelStyle::Flat(FigureInset, 18), {Label(d.subtitle, Theme::Small.Sized(28))
                                                                           .Plain()
                                                                           .SingleLine()
                                                                           .AlignLeft()
                                                                           .Colored(d.isMe ? SelfTitle : ForeignTitle)})
                                 .Padding({12, 2}),
        RoleMark(d.role, d.isMe),
        statsUnderName ? Row(stats).Gap(8) : Ui(),
    };
    const UiList prize = {Picture(Icon::Coin).Size(48),
                          Label(std::to_string(d.prizeGold), Theme::Heading.Sized(38)).SingleLine()};
    const UiList line = {
        RankMark(d.rank, d.isMe, d.showMedals),
        d.badge.IsEmpty() ? Ui()
        : !d.hasBadgeShadow
            ? Picture(d.badge).Size(BadgeSize)
            : Stack({Panel(PanelStyle::Flat(d.isMe ? SelfBadgeShadow : ForeignBadgeShadow, BadgeSize / 2))
                         .Size(BadgeSize, BadgeSize)
                         .Offset(0, -6),
                     Picture(d.badge).Size(BadgeSize)}),
        Column(nameColumn).Gap(0).AlignItems(Align::Start).Grow(),
        statsUnderName ? Ui() : Row(stats).Gap(8),
        d.prizeGold > 0 ? Pill(prize).Gap(6) : Ui(),
    };
    const Color background = d.isMe ? SelfBackground : d.foreignBackground.value_or(ForeignBackground);
    Add(Panel(PanelStyle::Flat(background, 30), {Row(line).Gap(12)})
            .Horizontal()
            .FillWidth()
            .Padding({20, 14})
            .MinSize(0, 128));
}

}  // namespace tandix
