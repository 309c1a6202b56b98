#include "debug/overlays/DebugUISimpleContainer.h"

#include <algorithm>

#include "platform/immediate/ImmediateGui.h"

namespace tandix {

Rect DebugUISimpleContainer::Clamp(Rect rect, float width, float height) {
    rect.x = std::max(std::min(rect.x, width - border.x), border.z - rect.width);
    rect.y = std::max(std::min(rect.y, height - border.y), border.w);
    return rect;
}

void DebugUISimpleContainer::OnEnable() {
    const Vec2 canvas = ImmediateGui::CanvasSize();
    DefineWinRect(canvas.x, canvas.y);
    OnEnabled();
    Global<ImmediateGui>().OnDraw.Add(this, &DebugUISimpleContainer::OnGUI);
}

void DebugUISimpleContainer::OnDisable() {
    Global<ImmediateGui>().OnDraw.RemoveAll(this);
}

void DebugUISimpleContainer::OnGUI() {
    const Vec2 canvas = ImmediateGui::CanvasSize();
    ScaleContent(canvas.x, canvas.y);
}

void DebugUISimpleContainer::ScaleContent(float width, float height) {
    winRect = Clamp(winRect, width, height);
    // The window carries the object's name in a title bar over its content, which keeps the size it was given.
    const float title = Gui::TitleBarHeight();
    Rect window{winRect.x, winRect.y, winRect.width, winRect.height + title};
    Gui::Begin(GetNode().name, window,
               {.scrollbar = false, .onTop = StaysOnTop(), .padding = Padding(), .backgroundColor = Vec4{0, 0, 0, 1}});
    _contentTop = title;
    DrawContent();
    Gui::SetFontScale(1);  // the title is drawn at the window's own scale
    Gui::End();
    winRect = {window.x, window.y, window.width, window.height - title};
}

}  // namespace tandix
