/*
 * Builds the shared layout of the two invitations; each subclass supplies its texts and picture,
 * and its own Join, which reads the arguments type of that popup.
 */
#include "guild/popups/GuildJoinPrompts.h"

#include "core/theme/Icon.h"
#include "guild/GuildPopupArgs.h"
#include "platform/ui/Ui.h"

namespace tandix {

void GuildJoinPrompt::ArrangePopup() {
    const UiList content = {
        Prize(_picture, 300),
        Label(_text),
        Button("Find a Team")
            .WithIcon(Icon::TabTeam)
            .Named("jointeam")
            .OnTap(this, &GuildJoinPrompt::OnJoinGuildButtonClicked),
    };
    Add(Dialog(_title, content).Gap(24).OnClose(this, &GuildJoinPrompt::OnCloseButtonClicked));
}

// Join comes before ClosePopup because it reads the popup's Args, which must still be there.
void GuildJoinPrompt::OnJoinGuildButtonClicked() {
    PlayClickButtonAudio();
    Join();
    ClosePopup();
}

// The base class keeps the bare pointers, not copies. String literals suit that, as they last as
// long as the program; a temporary string would not.
GuildJoinStarChestPopup::GuildJoinStarChestPopup()
    : GuildJoinPrompt("Team Chest", Icon::ChestPurple,
                      "Fill a chest of stars with\nyour team and share\n<color=red>its treasure!</color>\n\nJoin a "
                      "team to take part.") {}

void GuildJoinStarChestPopup::Join() {
    Args<GuildJoinStarChestPopupArgs>().OnJoinGuild();
}

GuildJoinStarTournamentPopup::GuildJoinStarTournamentPopup()
    : GuildJoinPrompt("Team Tournament", Icon::Trophy,
                      "Race other teams for stars\nand win <color=red>gold</color> for\nevery member!\n\nJoin a team "
                      "to take part.") {}

void GuildJoinStarTournamentPopup::Join() {
    Args<GuildJoinStarTournamentPopupArgs>().OnJoinGuild();
}

}  // namespace tandix
