/*
 * Keeps the screen's size, safe area and render scale in one shared record that starts from the
 * engine's configuration. The host reports changes through `Resize`, which stores them and then
 * raises the event, so a listener already reads the new values.
 */
#include "platform/runtime/Screen.h"

#include "platform/runtime/Engine.h"
#include "platform/runtime/Global.h"

namespace tandix {
namespace {

struct Display {
    int width = Engine::Current().Config().width;
    int height = Engine::Current().Config().height;
    Rect safeArea = Engine::Current().Config().safeArea;
    float renderScale = 1;
    Event<> onResized;
};

}  // namespace

int Screen::Width() {
    return Global<Display>().width;
}

int Screen::Height() {
    return Global<Display>().height;
}

Vec2 Screen::Size() {
    return {Width(), Height()};
}

Rect Screen::SafeArea() {
    const Rect& safeArea = Global<Display>().safeArea;
    // An empty area is resolved on reading, so it follows later size changes.
    return safeArea.IsEmpty() ? Rect::FromCorners({0, 0}, Size()) : safeArea;
}

void Screen::Resize(int width, int height, Rect safeArea) {
    Display& display = Global<Display>();
    // An unchanged report raises no event.
    if (width == display.width && height == display.height && safeArea == display.safeArea) return;
    display.width = std::max(width, 1);
    display.height = std::max(height, 1);
    display.safeArea = safeArea;
    display.onResized.Raise();
}

Event<>& Screen::OnResized() {
    return Global<Display>().onResized;
}

float Screen::RenderScale() {
    return Global<Display>().renderScale;
}

void Screen::SetRenderScale(float scale) {
    // 0.05 becomes 0.1 and 2 becomes 1.
    Global<Display>().renderScale = std::clamp(scale, 0.1f, 1.0f);
}

}  // namespace tandix
