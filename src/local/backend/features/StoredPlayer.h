#pragma once

#include <string>
#include <string_view>

#include "player/network/wire/UserDataRecords.h"

namespace tandix::backend {

// The server's copy of a player.
struct StoredPlayer {
    static constexpr std::string_view DocumentName = "player";

    UserDataServerResponseDTO userData;  // what a sync answers
    std::string profileSticker;
    PlayerStatsDTO playerStats;

    void Fields(json::Fields& f) {
        f("userData", userData)("profileSticker", profileSticker)("playerStats", playerStats);
    }
};

struct RequestContext;

// The caller's copy goes: a device that sends a sync it sent before then starts that player afresh (Sync.cpp).
void ForgetAppliedSyncs(RequestContext& context);

}  // namespace tandix::backend
