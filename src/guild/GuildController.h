#pragma once

#include <string>
#include <vector>

#include "platform/runtime/Component.h"
#include "player/network/wire/ReturnCodes.h"

namespace tandix {

enum class GuildEventTypes;
struct GuildInfoDTO;

/// The player's membership of a guild.
class GuildController : public Component {
public:
    static constexpr int LastLockedLevel = 5;

    Event<> OnGuildJoin;
    Event<> OnGuildLeave;
    Event<GuildEventTypes> OnGuildActiveEventReceived;

    bool IsGuildUnlocked() const;
    bool IsUserJoinedGuild() const;
    /// Completes with the outcome and, on success, with guilds to join instead.
    void LeaveGuild(const std::string& guildId, Callback<ReturnCodes, const std::vector<GuildInfoDTO>&> onComplete);
    /// Clears what the player record holds about the guild.
    void OnLeaveGuild();

    // No guild event or tournament is scheduled, so there is none to ask for and a level's stars count towards none.
    GuildEventTypes GetCurrentGuildEventType() const;
    void RequestActiveGuildEventIfNecessary() {}
    void UpdateEventsProgress(int starAmountDelta, Callback<ReturnCodes> onUpdateEventsProgress = {});

private:
    void OnStart() override;
    void OnCheatDetected();
};

}  // namespace tandix
