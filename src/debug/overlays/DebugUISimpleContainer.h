#pragma once

#include "platform/runtime/Component.h"
#include "platform/runtime/Math.h"

namespace tandix {

/// Base of the small immediate-mode windows over the game. They work on the virtual canvas of `ImmediateGui`
/// (450 units wide); a window can be dragged, but not so far that it leaves the screen.
class DebugUISimpleContainer : public Component {
public:
    /// Margins that keep a dragged window on screen: right, bottom, left (how much must stay visible), top.
    static constexpr Vec4 border{50, 50, 120, 0};

    const Rect& WindowRect() const { return winRect; }
    void SetWindowRect(const Rect& rect) { winRect = rect; }

    /// Keeps `rect` within the canvas as the margins say.
    static Rect Clamp(Rect rect, float width, float height);

protected:
    void OnEnable() override;
    void OnDisable() override;

    virtual void DefineWinRect(float /*width*/, float /*height*/) {}
    virtual void OnEnabled() {}
    virtual void DrawContent() {}
    virtual bool StaysOnTop() const { return false; }
    /// Room around the content, in units.
    virtual Vec2 Padding() const { return {0, 0}; }
    void ScaleContent(float width, float height);
    /// Where the content starts below the title bar, for content placed by position.
    float ContentTop() const { return _contentTop; }

    Rect winRect;

private:
    void OnGUI();

    float _contentTop = 0;
};

}  // namespace tandix
