#pragma once

#include <string>

#include "platform/runtime/Callback.h"

namespace tandix {

class GuildMenuPage;

/// What a list of teams hears back when the player acted on one of its rows.
struct GuildRowHooks {
    Action onApplied;  // the row now waits for the leader
    Action onMissing;  // the team is gone: drop its row
    Action onJoined;   // the player is in the team now
};

/// Shows a team in the advanced info popup and answers its outcomes the same way wherever the team was listed:
/// joins, applications, moves through the change-team warning, and the toasts of refusals.
void OpenGuildToJoin(GuildMenuPage& menuPage, const std::string& guildId, GuildRowHooks hooks);

}  // namespace tandix
