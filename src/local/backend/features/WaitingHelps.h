#pragma once

#include <string_view>
#include <vector>

#include "player/network/wire/HelpRecords.h"

namespace tandix::backend {

/// What team mates have sent a player, until that player's game has fetched it.
struct WaitingHelps {
    static constexpr std::string_view DocumentName = "waitingHelps";

    std::vector<WaitingHelpDTO> lives;
    std::vector<WaitingHelpDTO> sagaItems;  // for the saga map's event

    void Fields(json::Fields& f) { f("lives", lives)("sagaItems", sagaItems); }
};

}  // namespace tandix::backend
