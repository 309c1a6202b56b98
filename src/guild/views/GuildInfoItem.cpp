/*
 * Lays out a team's header with empty labels and a badge picture, then fills them in Init through
 * the handles that BuildLayout binds, so the layout must exist before Init is called.
 */
#include "guild/views/GuildInfoItem.h"

#include <fmt/format.h>

#include "core/ControllerManager.h"
#include "core/theme/Icon.h"
#include "guild/GuildController.h"
#include "guild/badges/GuildBadgeController.h"
#include "platform/ui/Ui.h"

namespace tandix {

void GuildInfoItem::BuildLayout() {
    const UiList texts = {
        Label(Theme::Heading).Plain().SingleLine().AlignLeft().Bind(_guildNameText),
        Label(Theme::Light).Plain().Lines(2).AlignLeft().FontSize(38).Bind(_guildDescriptionText),
        Pill({Picture(Icon::Person).Size(56), Label(Theme::Small).Bind(_guildMembersCountText)}).Gap(10),
    };
    // The text column grows into the width that the badge leaves, and its lines start at the left
    // edge.
    Add(Panel(Theme::DarkPanel, {Row({Stack({Rays(300), Picture().Size(210).Bind(_badgeImage)}),
                                      Column(texts).Gap(8).AlignItems(Align::Start).Grow()})
                                     .Gap(24)})
            .FillWidth()
            .Padding({28, 20}));
}

// Can be called again on the same header, since each call overwrites every shown value.
void GuildInfoItem::Init(const std::string& guildId, const std::string& guildName, const std::string& guildDescription,
                         const std::string& /*countryCode*/, int badgeId, int memberCount) {
    GuildId = guildId;
    _guildNameText->SetText(guildName);
    _guildDescriptionText->SetText(guildDescription);
    // Shown again whenever there is something to show, so a description added by an update appears.
    _guildDescriptionText->SetVisible(!guildDescription.empty());
    // The count goes first: 12 members show as 12, a slash and the cap.
    _guildMembersCountText->SetText(fmt::format("{}/{}", memberCount, GuildController::MaxMembers));
    _badgeImage->SetImage(Controllers().GuildBadgeController->GetAppropriateBadge(badgeId));
}

}  // namespace tandix
