/*
 * Holds the table of the game's own adverts and picks one by a running number.
 */
#include "local/sdk/HouseAds.h"

#include "local/sdk/StandInPictures.h"
#include "platform/ui/Theme.h"

namespace tandix {
namespace {

// The entries are filled by position, so their order must follow the fields of HouseAd. The table
// lives as long as the program, which lets HouseAdScreen keep a reference to an entry.
constexpr std::array Ads = {
    HouseAd{"house-ufo",
            "Call the UFO!",
            "Keep your win streak and it beams pairs away.",
            StandInPicture::Ufo,
            {"🍩", "🧸", "🍉"},
            Theme::Blue},
    HouseAd{"house-piggy",
            "Feed the Piggy!",
            "Every level you win fills it with gold.",
            StandInPicture::PiggyBank,
            {StandInPicture::Coin, StandInPicture::Star, StandInPicture::Diamond},
            Theme::Pink},
    HouseAd{"house-chest",
            "Treasure Awaits!",
            "Collect stars and open chests full of boosters.",
            StandInPicture::ChestOpen,
            {StandInPicture::Hint, StandInPicture::Freeze, StandInPicture::Magnet},
            Theme::Purple},
};

}  // namespace

// Any number is valid because it wraps round: with three ads, 4 gives entry 1, the piggy.
const HouseAd& HouseAdNumber(unsigned number) {
    return Ads[number % Ads.size()];
}

}  // namespace tandix
