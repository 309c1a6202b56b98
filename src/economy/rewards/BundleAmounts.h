#pragma once

namespace tandix {

/// The contents of a bundle that was put together outside the game, one count for each kind of good.
struct BundleAmounts {
    int Freeze = 0;
    int Lives = 0;  // minutes of infinite lives
    int Coins = 0;
    int Hint = 0;
    int Extratime = 0;
    int Skipit = 0;
    int Magnet = 0;
    int Adblock = 0;  // seconds without ads, as the offer grants them
};

}  // namespace tandix
