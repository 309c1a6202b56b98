#pragma once

#include <string_view>
#include <vector>

#include "player/network/wire/HelpRecords.h"

namespace tandix::backend {

/// What team mates have sent a player, until that player's game has fetched it.
struct WaitingHelps {
    static constexpr std::string_view DocumentName = "waitingHelps";

    std::vector<WaitingHelpDTO> lives;

    void Fields(json::Fields& f) { f("lives", lives); }
};

}  // namespace tandix::backend
