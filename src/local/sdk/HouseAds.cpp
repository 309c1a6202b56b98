#include "local/sdk/HouseAds.h"

#include "platform/ui/Theme.h"
#include "ui/theme/Icon.h"

namespace tandix {
namespace {

constexpr std::array Ads = {
    HouseAd{"house-ufo",
            "Call the UFO!",
            "Keep your win streak and it beams pairs away.",
            Icon::Ufo,
            {"🍩", "🧸", "🍉"},
            Theme::Blue},
    HouseAd{"house-piggy",
            "Feed the Piggy!",
            "Every level you win fills it with gold.",
            Icon::PiggyBank,
            {Icon::Coin, Icon::Star, Icon::Diamond},
            Theme::Pink},
    HouseAd{"house-chest",
            "Treasure Awaits!",
            "Collect stars and open chests full of boosters.",
            Icon::ChestOpen,
            {Icon::Hint, Icon::Freeze, Icon::Magnet},
            Theme::Purple},
};

}  // namespace

const HouseAd& HouseAdNumber(unsigned number) {
    return Ads[number % Ads.size()];
}

}  // namespace tandix
