/*
 * Lists the places a store is opened from, tells which of them allow free gold and turns each into
 * text.
 */
#pragma once

#include <cstdint>
#include <string>

namespace tandix {

/// Where a store was opened from.
enum class ShowStoreLocations : std::uint8_t {
    MainMenu,
    EndGame,
    LifeMainMenu,
    LifeInGame,
    PowerUpMainMenu,
    PowerUpInGame,
    EndPage,
    GuildCreate,
    DailyChallenge,
};

inline bool AllowsFreeGold(ShowStoreLocations location) {
    return location == ShowStoreLocations::MainMenu || location == ShowStoreLocations::LifeMainMenu;
}

inline std::string ToString(ShowStoreLocations location) {
    // Indexed by the enum's value, so both must keep the same order and length: LifeMainMenu is 2
    // and takes the third name.
    constexpr const char* Names[] = {"MainMenu",      "EndGame", "LifeMainMenu", "LifeInGame",    "PowerUpMainMenu",
                                     "PowerUpInGame", "EndPage", "GuildCreate",  "DailyChallenge"};
    return Names[static_cast<int>(location)];
}

}  // namespace tandix
