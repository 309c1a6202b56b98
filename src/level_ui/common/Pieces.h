#pragma once

#include <string>

#include "platform/ui/Ui.h"

namespace tandix {

// Small pieces of layout that the level's popups have in common.

/// An orange button: "Buy", a coin, the price.
ButtonUi GoldButton(const std::string& caption, const std::string& price, float fontSize = 60);
/// The square blue button with a glyph that stands beside a popup's main button.
ButtonUi SideIconButton(const char* icon, const Swatch& swatch = Theme::Secondary);
/// Centres a popup's parts above the banner ad.
Ui PopupColumn(const UiList& parts);
/// The same, below the HUD's top panel too: for a popup that shows a counter of its own over the level, which would
/// otherwise lie on the HUD's bars.
Ui PopupColumnBelowHud(const UiList& parts);
/// Scales it up from next to nothing, on real time.
Tween PopIn(Widget& widget, float seconds = 0.3f);

}  // namespace tandix
