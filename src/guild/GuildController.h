#pragma once

#include <string>
#include <vector>

#include "platform/runtime/Component.h"
#include "player/network/wire/ReturnCodes.h"

namespace tandix {

struct GuildInfoDTO;

class GuildController : public Component {
public:
    bool IsUserJoinedGuild() const;
    // Completes with the outcome and, on success, with guilds to join instead.
    void LeaveGuild(const std::string& guildId, Callback<ReturnCodes, const std::vector<GuildInfoDTO>&> onComplete);
    // Clears what the player record holds about the guild.
    void OnLeaveGuild();
};

}  // namespace tandix
