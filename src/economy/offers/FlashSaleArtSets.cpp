/*
 * Holds a fixed table of sale themes and looks them up by name or by special day. The results
 * point into that table, so they stay valid while the program runs and callers own nothing.
 */
#include "economy/offers/FlashSaleArtSets.h"

#include "core/theme/Icon.h"
#include "platform/runtime/Text.h"

namespace tandix {
namespace {

FlashSaleArtSets MakeTheme(const std::string& name, std::string title, Image chest, Swatch frame, Swatch ribbon) {
    // The picture follows from the name: "ValentinesDay" gives
    // "pictures/offers/valentinesday.svg", used for both the store tile and the popup.
    const Image scenery = "pictures/offers/" + text::ToLower(name) + ".svg";
    return {name, std::move(title), scenery, scenery, std::move(chest), frame, ribbon};
}

// The first five are in the order of SpecialOfferTypes.
const FlashSaleArtSets Themes[] = {
    MakeTheme("Flash", "Flash Sale", Icon::ChestRedOpen, Theme::Purple, Theme::Orange),
    MakeTheme("Christmas", "Christmas Sale", Icon::Gift, Theme::Red, Theme::Green),
    MakeTheme("ValentinesDay", "Sweetheart Sale", Icon::ChestRedOpen, Theme::Pink, Theme::Red),
    MakeTheme("Halloween", "Spooky Sale", Icon::ChestPurpleOpen, Theme::Orange, Theme::Purple),
    MakeTheme("Easter", "Easter Sale", Icon::ChestSkyBlueOpen, Theme::Green, Theme::Pink),
    MakeTheme("Summer", "Summer Sale", Icon::ChestOrangeOpen, Theme::Blue, Theme::Orange),
};

}  // namespace

const FlashSaleArtSets* FindOfferTheme(std::string_view name) {
    for (const FlashSaleArtSets& theme : Themes) {
        if (text::EqualsIgnoreCase(theme.name, name)) return &theme;
    }
    return nullptr;
}

const FlashSaleArtSets& DefaultOfferTheme() {
    return Themes[0];
}

const FlashSaleArtSets& SpecialDayTheme(SpecialOfferTypes day) {
    const bool isDay = day > SpecialOfferTypes::None && day <= SpecialOfferTypes::Easter;
    // The enum value is the index, so the leading entries must keep their order. Values outside
    // the range get the default, and "Summer", placed after them, is found by name only.
    return isDay ? Themes[static_cast<int>(day)] : DefaultOfferTheme();
}

}  // namespace tandix
