#pragma once

#include <string>

#include "economy/store/StoreHost.h"
#include "platform/ui/Ui.h"

namespace tandix {

// The looks that the three stores share. A price button is named "buy-" and its product's name.

inline constexpr float StoreWidth = 1000;
inline constexpr float PackWidth = 316;  // three to a line

/// A heading with a rule on either side.
Ui StoreSection(const std::string& title);
Ui StorePriceButton(StoreHost& host, ProductTypes productType);
/// An upright tile as wide as its parent: an amount of gold, its picture and a button.
Ui PackTile(const Swatch& hue, int gold, Image picture, const Ui& button);
Ui GoldPackTile(StoreHost& host, ProductTypes productType, Image picture);

struct BundleLook {
    const char* name;
    const char* picture;
    Swatch hue;
    const char* flag = nullptr;  // a word on its corner
};
/// A wide tile with all that the product gives. `extra` stands beside the name.
Ui BundleTile(StoreHost& host, ProductTypes productType, const BundleLook& look, const Ui& extra = {});
/// A wide, low tile: a picture, a title over a sentence, and a button.
Ui BannerTile(const Swatch& hue, Image picture, const std::string& title, const std::string& text, const Ui& button);
/// Covers its parent with a spinner; hidden at first.
Ui StorePreloader();

/// Shrinks a badge away. `ShowBadge` brings it back at its full size.
void ShrinkBadge(Widget& badge);
void ShowBadge(Widget& badge);

}  // namespace tandix
