/*
 * Lays out the chest in its bubble with a video badge and sparkles. The bubble has its own handle,
 * so `FlyingChestController` can wobble it alone while it moves and scales the item as a whole.
 */
#include "level_ui/flying_chest/FlyingChestItem.h"

#include "core/theme/Icon.h"
#include "platform/ui/Ui.h"

namespace tandix {

void FlyingChestItem::BuildLayout() {
    constexpr PanelStyle Bubble{.fill = {Color::Hex(0xE4F8FF, 0.85f), Color::Hex(0x7FD4FF, 0.85f)},
                                .radius = 999,
                                .outlineColor = Color::Hex(0xFFFFFF, 0.9f),
                                .outline = 5,
                                .gloss = 0.7f,
                                .rimLight = 1};
    SetSize(Vec2(Diameter));
    Panel(Bubble).Size(Diameter).Bind(BubbleImage);
    Picture(Icon::ChestSkyBlue).Size(190).Bob().Bind(ChestImage);
    Picture(Icon::Video).Size(84).At(Anchor::BottomRight).Pulse();
    Sparkles();
}

}  // namespace tandix
