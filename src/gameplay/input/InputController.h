#pragma once

#include "platform/runtime/Component.h"

namespace tandix {

class Camera;

/// Turns the finger into touch-down, drag and touch-up events. Touches that begin on the interface are left alone.
class InputController : public Component {
public:
    explicit InputController(Camera& inputCamera);

    Event<> OnTouchDown;
    Event<> OnTouchUp;
    /// Every frame of a touch. Both are in screen widths, on either axis.
    Event<Vec3 /*touchDelta*/, Vec3 /*totalTouchDelta*/> OnTouchDrag;

    void SetInputDetectionStatus(bool isActive) { _isInputDetectionActive = isActive; }
    /// Raises `OnTouchUp` whether or not a finger is down.
    void SimulateTouchUp();
    /// Puts a finger down in the corner of the screen, where there is nothing to pick.
    void SimulateTouchDownForTheFirstTime();
    /// Drops the snapshot and opens the level `delta` away from the player's.
    void RestartLevel(int delta);

private:
    void OnUpdate() override;
    void OnApplicationPause(bool isPaused) override;
    void BeginTouch(Vec2 pixel);
    void DragTo(Vec2 pixel);

    Camera& _inputCamera;
    bool _isInputDetectionActive = false;
    bool _isTouchDown = false;
    Vec3 _touchCurrentPos{0};
    Vec3 _touchPreviousPos{0};
    Vec3 _touchTotalDragDelta{0};
    uint32_t _uiLayerMask;
};

}  // namespace tandix
