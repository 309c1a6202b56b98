#pragma once

#include <string>

#include "platform/ui/Ui.h"
#include "player/network/wire/ProductTypes.h"

namespace tandix {

// The pieces that the popups and tiles of offers are made of.

/// The sceneries that belong to no sale's theme.
namespace Scenery {
inline constexpr const char* Treasure = "pictures/offers/treasure.svg";
inline constexpr const char* Meadow = "pictures/offers/meadow.svg";
inline constexpr const char* Club = "pictures/offers/club.svg";
}  // namespace Scenery

/// A framed picture as wide as its parent, on which `children` are stacked.
Ui SceneryPanel(const Ui& scenery, float height, const UiList& children = {});
/// The top of an offer's dialog: its prize between heaps of gold, in front of a scenery.
Ui Showcase(Image scenery, Image prize, float height = 500);
/// Gold and hours of infinite lives, over the four boosters.
Ui BundleContents(int gold, int infiniteLifeHours, int eachBooster);
Ui BundleContents(ProductTypes product);
/// A burst such as "250% VALUE", for a showcase's top left corner.
Ui ValueBadge(const Ui& percent);
/// The lettering for `ValueBadge`.
LabelUi ValuePercent(std::string_view text = {});
/// A small strip of colour with a slogan, over a showcase's lower edge.
Ui Slogan(std::string_view text, const Swatch& swatch = Theme::Red);

/// Keeps a close button hidden for two seconds of game time.
Task RevealCloseButton(Handle<Widget> button);

}  // namespace tandix
