#pragma once

#include <array>

#include "platform/ui/Styles.h"

namespace tandix {

/// One of the game's own adverts, which the local ad services show in place of paid ones.
struct HouseAd {
    const char* id;
    const char* headline;
    const char* line;
    const char* hero;
    std::array<const char*, 3> props;  // each circles the hero as a pair
    Swatch hue;
};

/// They come round in turn.
const HouseAd& HouseAdNumber(unsigned number);

}  // namespace tandix
