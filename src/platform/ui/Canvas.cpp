/*
 * Ties screen pixels to canvas units, whose origin is the middle of the screen with y pointing up.
 * One scale, taken from the safe area, serves the conversions both ways and the insets. It is
 * worked out anew on each call, so after a resize just the stored margin of the safe area widget
 * has to be refreshed.
 */
#include "platform/ui/Canvas.h"

#include <algorithm>

#include "platform/runtime/Screen.h"
#include "platform/ui/Builder.h"
#include "platform/ui/Theme.h"
#include "platform/ui/UiSystem.h"

namespace tandix {

Canvas* Canvas::Create(Node& parent, int sortOrder, std::string name) {
    return &parent.Spawn<Canvas>(std::move(name), sortOrder);
}

Widget& Canvas::SafeArea() {
    if (!_safeArea) {
        _safeArea = Add(View<Widget>().Named("SafeArea").Cover(SafeInsets()));
        Screen::OnResized().Add(_safeArea.Get(), [area = _safeArea] { area->EditRules().margin = SafeInsets(); });
    }
    return *_safeArea;
}

float Canvas::PixelsPerUnit() {
    // With a design size of 1080 x 1920, a safe area of 1080 x 2400 gives min(1, 1.25) = 1. The
    // floor of 0.01 keeps divisions by the scale finite when the safe area is empty.
    const Vec2 scale = Screen::SafeArea().Size() / Theme::DesignSize;
    return std::max(std::min(scale.x, scale.y), 0.01f);
}

Vec2 Canvas::ScreenSize() {
    return Screen::Size() / PixelsPerUnit();
}

Insets Canvas::SafeInsets() {
    const Vec2 before = Screen::SafeArea().Min() / PixelsPerUnit();
    const Vec2 after = (Screen::Size() - Screen::SafeArea().Max()) / PixelsPerUnit();
    return {before.x, after.y, after.x, before.y};
}

Vec2 Canvas::FromScreen(Vec2 pixel) {
    return (pixel - Screen::Size() / 2.0f) / PixelsPerUnit();
}

Vec2 Canvas::ToScreen(Vec2 canvasPoint) {
    return canvasPoint * PixelsPerUnit() + Screen::Size() / 2.0f;
}

bool Canvas::IsOverWidget(Vec2 pixel) {
    return Global<UiSystem>().WidgetAt(FromScreen(pixel)) != nullptr;
}

}  // namespace tandix
