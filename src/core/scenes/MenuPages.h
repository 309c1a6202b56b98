#pragma once

namespace tandix {

/// The pages of the menu, numbered by their place relative to the main one. The lives page has no place on the strip:
/// it lies over the page it was opened from.
enum class MenuPages { StoreMenu = -2, DailyMenu = -1, MainMenu = 0, GuildMenu = 1, LeaderboardMenu = 2, LifeMenu = 3 };

}  // namespace tandix
