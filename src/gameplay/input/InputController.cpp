/*
 * Follows a single touch from frame to frame and reports it as a down event, drags and an up
 * event. A touch has to pass the checks at its start to count; otherwise its later phases are
 * ignored until a new one begins. Simulated and interrupted touches end through the same method as
 * real ones.
 */
#include "gameplay/input/InputController.h"

#include "core/ControllerManager.h"
#include "core/scenes/SceneLoadingController.h"
#include "gameplay/stage/GameplayLayers.h"
#include "platform/physics/Physics.h"
#include "platform/render/Camera.h"
#include "platform/runtime/Input.h"
#include "platform/runtime/Screen.h"
#include "platform/ui/Canvas.h"
#include "player/record/UserController.h"
#include "player/snapshot/SaveProgressController.h"

namespace tandix {
namespace {

constexpr float WorldUiReach = 10;

// Both axes are divided by the width, so distances compare in any direction: on a screen 1000
// pixels wide, 100 pixels up or across are both 0.1.
Vec3 InScreenWidths(Vec2 pixel) {
    return {pixel / Screen::Size().x, 0};
}

}  // namespace

InputController::InputController(Camera& inputCamera)
    : _inputCamera(inputCamera), _uiLayerMask(LayerMask(GameplayLayers::WorldUi)) {}

void InputController::OnUpdate() {
    const std::optional<Touch> touch = Input::GetTouch();
    if (!_isInputDetectionActive || !touch) return;

    if (touch->phase == TouchPhase::Began) {
        if (!_isTouchDown) BeginTouch(touch->position);
    } else if (_isTouchDown && touch->IsOver()) {
        SimulateTouchUp();
    } else if (_isTouchDown) {
        DragTo(touch->position);
    }
}

void InputController::BeginTouch(Vec2 pixel) {
    if (!_inputCamera.IsEnabled() || Canvas::IsOverWidget(pixel)) return;
    const Ray ray = _inputCamera.ScreenPointToRay(pixel);
    // World-space interface within reach of the ray claims the touch.
    if (Global<Physics>().Raycast(ray, WorldUiReach, _uiLayerMask)) return;

    _isTouchDown = true;
    _touchTotalDragDelta = Vec3(0);
    // Gives the first drag a starting point, or its step would be measured from the previous
    // touch.
    _touchPreviousPos = InScreenWidths(pixel);
    OnTouchDown.Raise();
}

void InputController::DragTo(Vec2 pixel) {
    _touchCurrentPos = InScreenWidths(pixel);
    const Vec3 step = _touchCurrentPos - std::exchange(_touchPreviousPos, _touchCurrentPos);
    _touchTotalDragDelta += step;
    OnTouchDrag.Raise(step, _touchTotalDragDelta);
}

void InputController::SimulateTouchUp() {
    _isTouchDown = false;
    _touchTotalDragDelta = Vec3(0);
    OnTouchUp.Raise();
}

void InputController::OnApplicationPause(bool isPaused) {
    if (isPaused) SimulateTouchUp();
}

void InputController::SimulateTouchDownForTheFirstTime() {
    Input::PushTouch(TouchPhase::Began, Vec2(0));
    Input::PushTouch(TouchPhase::Canceled, Vec2(0));
}

void InputController::RestartLevel(int delta) {
    ControllerManager& controllers = Controllers();
    controllers.SaveProgressController->DeleteProgressDataFromLocal();
    UserController& user = *controllers.UserController;
    // The sum is made in 64 bits so it cannot overflow, then held to at least 1: level 3 with a
    // delta of -5 opens level 1.
    user.SetUserLevel(std::max(ClampToInt(int64_t{user.GetUserLevel()} + delta), 1));
    controllers.SceneLoadingController->OpenScene("GameplayScene", false);
}

}  // namespace tandix
