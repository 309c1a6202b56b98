#pragma once

#include <optional>
#include <string>
#include <vector>

#include "platform/runtime/Math.h"

namespace tandix {

enum class TouchPhase { Began, Moved, Stationary, Ended, Canceled };

struct Touch {
    TouchPhase phase = TouchPhase::Began;
    Vec2 position{0};  // screen pixels from the bottom left
    Vec2 delta{0};     // since the last frame

    bool IsOver() const { return phase == TouchPhase::Ended || phase == TouchPhase::Canceled; }
};

enum class Key { Back, Backspace, Delete, Enter, Left, Right, Home, End, Copy, Paste };

namespace Input {

// What happened in this frame.

/// The one finger. Every touch shows `Began` in one frame and its end in a later one, however short it was.
std::optional<Touch> GetTouch();
/// Nobody who asks later sees the touch, until `ReturnTouch`: for windows that lie over the game.
void TakeTouch();
void ReturnTouch();
bool WasPressed(Key key);
/// The same, and nobody who asks later in this frame sees the key: for screens that lie over the whole game.
bool TakeKey(Key key);
const std::vector<Key>& PressedKeys();
const std::string& TypedText();
/// Notches, positive away from the user, with the pointer at `WheelPosition`.
float Wheel();
Vec2 WheelPosition();

// For the host: all of it shows from the next frame on.

void PushTouch(TouchPhase phase, Vec2 position);
void PushKey(Key key);
void PushText(const std::string& utf8);
void PushWheel(float notches, Vec2 position);

/// For the engine.
void BeginFrame();

}  // namespace Input
}  // namespace tandix
