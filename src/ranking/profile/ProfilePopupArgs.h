#pragma once

#include <optional>
#include <string>

#include "ranking/leaderboard/LeaderboardPlayerItem.h"
#include "ui/popup/PopupArgs.h"

namespace tandix {

/// Without a row, or with the player's own row, the card is the player's own.
struct ProfilePopupArgs : PopupArgs {
    std::string UserId;
    std::optional<LeaderboardPlayerItem> LeaderboardItem;
};

}  // namespace tandix
