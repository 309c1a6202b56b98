/*
 * Layers a counter bar from three pieces: a pill around the content, the icon over its left end
 * and, if given, a button over its right end, which also widens the padding on that side.
 */
#include "economy/gold/CounterCapsule.h"

#include "core/theme/Icon.h"
#include "platform/ui/Ui.h"
#include "ui/menu/MenuLayout.h"

namespace tandix {

Ui CounterCapsule(const Ui& icon, const Ui& content, const Ui& button) {
    const float rightPadding = button.Get() ? 62 : 24;
    const Ui capsule = Pill({content}).Justify(Align::Center).Padding({74, 0, rightPadding, 0}).Cover({40, 18, 20, 18});
    return Stack({capsule, icon.Size(116).At(Anchor::Left), button.Get() ? button.At(Anchor::Right) : button})
        .Size(MenuLayout::CounterWidth, MenuLayout::CounterHeight);
}

Ui PlusBadge() {
    return Panel(Theme::Green.Plate(26, 8), {Picture(Icon::Plus).Size(54)}).Size(78, 82).Padding({12, 10, 12, 18});
}

}  // namespace tandix
