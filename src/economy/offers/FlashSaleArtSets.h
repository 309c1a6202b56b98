#pragma once

#include <string>

#include "platform/ui/Image.h"
#include "platform/ui/Theme.h"
#include "player/network/wire/UserEnums.h"

namespace tandix {

/// The look of one flash sale or special day.
struct FlashSaleArtSets {
    std::string name;
    std::string popupTitle;
    Image bundleBg;  // behind the store's tile
    Image popupBg;
    Image chestImg;
    Swatch frame = Theme::Purple;
    Swatch ribbon = Theme::Pink;
};

/// The theme of that name in any case, or null.
const FlashSaleArtSets* FindOfferTheme(std::string_view name);
const FlashSaleArtSets& DefaultOfferTheme();
/// The default theme for `None`.
const FlashSaleArtSets& SpecialDayTheme(SpecialOfferTypes day);

}  // namespace tandix
