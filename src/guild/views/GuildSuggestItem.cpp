/*
 * Shows one team as a card with its badge, name, member count and join button. The constructor
 * stores what the card needs and BuildLayout draws it. A tap only hands the row to the callback;
 * the button's look changes when ChangeJoinButtonStatus is called.
 */
#include "guild/views/GuildSuggestItem.h"

#include <fmt/format.h>

#include "core/ControllerManager.h"
#include "core/theme/Icon.h"
#include "guild/GuildController.h"
#include "guild/badges/GuildBadgeController.h"
#include "platform/ui/Ui.h"
#include "player/network/wire/GuildRecords.h"

namespace tandix {

// The applied flag is only stored here, because the button does not exist until BuildLayout runs.
GuildSuggestItem::GuildSuggestItem(const GuildInfoDTO& guild, bool isAppliedToGuild,
                                   Callback<GuildSuggestItem&> onJoinGuildClicked)
    : GuildId(guild.guildId),
      _name(guild.guild.guildName),
      _members(fmt::format("{}/{}", guild.guild.members.size(), GuildController::MaxMembers)),
      _badgeId(guild.guild.badgeId),
      _isApplied(isAppliedToGuild),
      _onJoinGuildClicked(std::move(onJoinGuildClicked)) {}

void GuildSuggestItem::BuildLayout() {
    const UiList texts = {
        Label(_name, Theme::Strong).Plain().SingleLine().AlignLeft(),
        Row({Picture(Icon::Person).Size(48), Label(_members, Theme::Caption).FontSize(40)}).Gap(6),
    };
    const UiList line = {
        Picture(Controllers().GuildBadgeController->GetAppropriateBadge(_badgeId)).Size(130),
        Column(texts).Gap(2).AlignItems(Align::Start).Grow(),
        Button("Join")
            .Compact()
            .Width(250)
            .Named("join-" + GuildId)
            .OnTap(this, [this] { _onJoinGuildClicked(*this); })
            .Bind(_joinButton),
    };
    Add(Card(line).Horizontal().Gap(20).FillWidth());
    // Has to follow the binding of the button, which starts as "Join" and turns to "Waiting" here
    // if the flag was already set.
    ChangeJoinButtonStatus(_isApplied);
}

// Works in both directions: passing false makes a waiting row joinable again.
void GuildSuggestItem::ChangeJoinButtonStatus(bool isAppliedToGuild) {
    _isApplied = isAppliedToGuild;
    _joinButton->SetText(isAppliedToGuild ? "Waiting" : "Join");
    _joinButton->SetSwatch(isAppliedToGuild ? Theme::Grey : Theme::Primary);
    _joinButton->SetInteractable(!isAppliedToGuild);
}

}  // namespace tandix
