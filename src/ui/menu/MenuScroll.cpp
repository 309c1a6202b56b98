/*
 * Turns the current touch into start, drag and end events. OnUpdate keeps the latest position and
 * the start of the gesture, and Release closes it when the finger lifts or the application pauses.
 */
#include "ui/menu/MenuScroll.h"

#include "platform/render/Camera.h"
#include "platform/runtime/Input.h"
#include "platform/runtime/Screen.h"

namespace tandix {
namespace {

// Both axes are divided by the width, so distances compare: on a screen 1000 wide, (500, 1000)
// becomes (0.5, 1).
Vec2 InWidths(Vec2 pixels) {
    return pixels / Screen::Size().x;
}

}  // namespace

MenuScroll::MenuScroll(Camera& scrollCamera) : _scrollCamera(scrollCamera) {}

void MenuScroll::OnUpdate() {
    const auto touch = Input::GetTouch();
    if (!touch || !IsScrollActive || !_scrollCamera || !_scrollCamera->IsEnabled()) return;

    // Stored before the phase is looked at, so that Release reports the final position.
    const Vec2 previous = std::exchange(_position, touch->position);
    if (touch->phase == TouchPhase::Began && !_isTouchDown) {
        _isTouchDown = true;
        _startPosition = _position;
        _startTime = Time::RealNow();
        OnScrollStart.Raise(_position, InWidths(_position), static_cast<float>(_startTime));
    } else if (touch->IsOver()) {
        Release();
    } else if (_isTouchDown) {
        OnScrollDrag.Raise(_position, InWidths(_position), InWidths(_position - previous),
                           InWidths(_position - _startPosition));
    }
}

void MenuScroll::OnApplicationPause(bool isPaused) {
    if (isPaused) Release();
}

void MenuScroll::Release() {
    // Clearing the flag here makes a second call do nothing.
    if (!std::exchange(_isTouchDown, false)) return;
    OnScrollEnd.Raise(_position, InWidths(_position), InWidths(_position - _startPosition),
                      static_cast<float>(Time::RealNow() - _startTime));
}

}  // namespace tandix
