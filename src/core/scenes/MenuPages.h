#pragma once

namespace tandix {

/// The pages of the menu, numbered by their place relative to the main one.
enum class MenuPages { StoreMenu = -2, DailyMenu = -1, MainMenu = 0, GuildMenu = 1, LeaderboardMenu = 2 };

}  // namespace tandix
