#pragma once

#include "platform/runtime/Component.h"

namespace tandix {

class Camera;

/// Reports the finger's gestures while it is switched on. Normalised positions and movements are in screen widths.
class MenuScroll : public Component {
public:
    explicit MenuScroll(Camera& scrollCamera);

    bool IsScrollActive = false;

    Event<Vec2 /*pixels*/, Vec2 /*normalised*/, float /*startTime*/> OnScrollStart;
    Event<Vec2 /*pixels*/, Vec2 /*normalised*/, Vec2 /*sinceLastFrame*/, Vec2 /*sinceStart*/> OnScrollDrag;
    Event<Vec2 /*pixels*/, Vec2 /*normalised*/, Vec2 /*sinceStart*/, float /*totalTime*/> OnScrollEnd;

private:
    void OnUpdate() override;
    void OnApplicationPause(bool isPaused) override;
    void Release();

    Handle<Camera> _scrollCamera;
    Vec2 _startPosition{0};
    Vec2 _position{0};
    double _startTime = 0;
    bool _isTouchDown = false;
};

}  // namespace tandix
