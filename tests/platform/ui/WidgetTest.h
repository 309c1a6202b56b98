/*
 * Show puts widgets into the canvas's safe area and returns them for checks. Touches are converted
 * to screen points, and frames are stepped after every phase, so a press is handled before its
 * move or release arrives.
 */
#pragma once

#include "platform/runtime/Input.h"
#include "platform/runtime/Screen.h"
#include "platform/ui/Inspector.h"
#include "platform/ui/Ui.h"
#include "support/EngineTest.h"

namespace tandix {

/// An engine with one canvas, and a finger that works in canvas units.
class WidgetTest : public EngineTest {
protected:
    template <class Built>
    auto* Show(const Built& built) {
        return canvas->SafeArea().Add(built);
    }

    void Finger(TouchPhase phase, Vec2 point) {
        Input::PushTouch(phase, Canvas::ToScreen(point));
        StepFrames();
    }
    void Tap(Vec2 point) {
        Finger(TouchPhase::Began, point);
        Finger(TouchPhase::Ended, point);
    }
    void Swipe(Vec2 from, Vec2 to, TouchPhase end = TouchPhase::Ended) {
        Finger(TouchPhase::Began, from);
        for (int step = 1; step <= 10; ++step) Finger(TouchPhase::Moved, Lerp(from, to, static_cast<float>(step) / 10));
        Finger(end, to);
    }
    Action CountTaps() {
        return {Unowned, [this] { ++taps; }};
    }

    // Made once the EngineTest base is constructed. A test that restarts the engine must create it
    // again.
    Canvas* canvas = Canvas::Create(Scenes::Root(), CanvasLayer::Hud);
    int taps = 0;
};

}  // namespace tandix
