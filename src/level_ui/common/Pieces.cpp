/*
 * Shared builders for popup buttons and columns, and the animation that makes a widget pop in.
 */
#include "level_ui/common/Pieces.h"

#include "core/theme/Icon.h"
#include "level_ui/hud/HudLayout.h"

namespace tandix {

ButtonUi GoldButton(const std::string& caption, const std::string& price, float fontSize) {
    const TextStyle style = Theme::Pay.Text(fontSize);
    // The coin scales with the text: at the default size of 60 it is 84 units.
    return Button(Theme::Pay, {Label(caption, style), Picture(Icon::Coin).Size(fontSize * 1.4f), Label(price, style)});
}

ButtonUi SideIconButton(const char* icon, const Swatch& swatch) {
    return IconButton(icon, swatch).Size(160);
}

Ui PopupColumn(const UiList& parts) {
    return Column(parts).Gap(16).Padding({0, 16, 0, 150});
}

Ui PopupColumnBelowHud(const UiList& parts) {
    return Column(parts).Gap(16).Padding({0, StageLayout::TopInset, 0, 150});
}

Tween PopIn(Widget& widget, float seconds) {
    widget.SetVisible(true);
    // The scale is set before the tween so that growth starts from 0.05 even if the widget was at
    // full size; OutBack overshoots 1 slightly before settling.
    widget.SetScale(0.05f);
    return widget.TweenScale(1, seconds).Ease(Ease::OutBack).Unscaled();
}

}  // namespace tandix
