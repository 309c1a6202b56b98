/*
 * Holds the fixed table of stickers and hands out a read-only view of it. The rows are built on
 * the first call and stay in place until the program ends, so a caller may keep a pointer to a
 * row, as ProfileController's map by id does.
 */
#include "player/profile/StickerCatalogue.h"

#include <array>

namespace tandix {

// The ids are unique but the pictures are not: the crown, the rainbow and the palette each appear
// on two rows, so a sticker must be looked up by its id.
std::span<const StickerEntry> ProfileStickersConfig() {
    // The size must follow the rows. A row too many does not compile, but a size of 24 with these
    // 23 rows would add a blank sticker with an empty id. Rows that leave out the last value get
    // isNFT false, which makes them free stickers.
    static const std::array<StickerEntry, 23> Catalogue = {{
        {"sticker_star", "⭐", "Shining Star", "For players who aim high."},
        {"sticker_heart", "❤️", "Big Heart", "Sends lives to every teammate."},
        {"sticker_crown", "👑", "Crown", "Rules every leaderboard."},
        {"sticker_rocket", "🚀", "Rocket", "Clears levels at full speed."},
        {"sticker_panda", "🐼", "Panda", "Calm, patient and unbeatable."},
        {"sticker_fox", "🦊", "Fox", "Always finds the last pair."},
        {"sticker_rainbow", "🌈", "Rainbow", "Every colour, every match."},
        {"sticker_clover", "🍀", "Lucky Clover", "Lucky with every draw."},
        {"sticker_cat", "🐱", "Kitty", "Curious about every item."},
        {"sticker_ghost", "👻", "Ghost", "Matches before anyone sees."},
        {"sticker_donut", "🍩", "Donut", "Sweet combos, one after another."},
        {"sticker_trophy", "🏆", "Trophy", "A champion of tournaments."},
        {"holiday_tree", "🎄", "Holiday Tree", "Won in the Holiday event.", true},
        {"holiday_snowman", "⛄", "Snowman", "Won in the Holiday event.", true},
        {"holiday_gift", "🎁", "Holiday Gift", "Won in the Holiday event.", true},
        {"color_palette", "🎨", "Palette", "Won in the Color event.", true},
        {"color_balloon", "🎈", "Balloon", "Won in the Color event.", true},
        {"color_butterfly", "🦋", "Butterfly", "Won in the Color event.", true},
        // The prizes of the seasonal event's leaderboard, by their ids in its collection.
        {"cc.wexastudios.tnx.stickers.holiday_crown", "👑", "Winter Crown", "Top of the Winter Lights leaderboard.",
         true},
        {"cc.wexastudios.tnx.stickers.holiday_snowglobe", "🔮", "Snow Globe", "Top of the Winter Lights leaderboard.",
         true},
        {"cc.wexastudios.tnx.stickers.holiday_star", "🌟", "Winter Star", "Among the best of Winter Lights.", true},
        {"cc.wexastudios.tnx.stickers.color_rainbow", "🌈", "Splash Rainbow", "Top of the Color Splash leaderboard.",
         true},
        {"cc.wexastudios.tnx.stickers.color_palette", "🎨", "Splash Palette", "Among the best of Color Splash.", true},
    }};
    // The array converts to a span, so no row is copied.
    return Catalogue;
}

}  // namespace tandix
