/*
 * Collects what the host pushes between frames and shows it to the game one frame at a time.
 * `BeginFrame` moves all pending keys, text and wheel into the current frame but just one touch,
 * so a quick tap spreads over several frames. The state is a global of the engine.
 */
#include "platform/runtime/Input.h"

#include <algorithm>
#include <deque>

#include "platform/runtime/Global.h"

namespace tandix {
namespace {

struct KeysAndWheel {
    std::vector<Key> keys;
    std::string text;
    float wheel = 0;
    Vec2 wheelPosition{0};
};

struct InputState {
    std::optional<Touch> touch;
    std::deque<Touch> pendingTouches;
    bool isFingerDown = false;  // after the last pending touch
    bool taken = false;         // in this frame
    KeysAndWheel current, pending;
};

InputState& State() {
    return Global<InputState>();
}

}  // namespace

std::optional<Touch> Input::GetTouch() {
    return State().taken ? std::nullopt : State().touch;
}

void Input::TakeTouch() {
    State().taken = true;
}

void Input::ReturnTouch() {
    State().taken = false;
}

bool Input::WasPressed(Key key) {
    return std::ranges::count(PressedKeys(), key) > 0;
}

bool Input::TakeKey(Key key) {
    // Removes every press of this key in the frame at once, so `WasPressed` then says false.
    return std::erase(State().current.keys, key) > 0;
}

const std::vector<Key>& Input::PressedKeys() {
    return State().current.keys;
}

const std::string& Input::TypedText() {
    return State().current.text;
}

float Input::Wheel() {
    return State().current.wheel;
}

Vec2 Input::WheelPosition() {
    return State().current.wheelPosition;
}

void Input::PushTouch(TouchPhase phase, Vec2 position) {
    InputState& state = State();
    const Touch touch{phase, position};
    // Drops a second `Began` while the finger is down, and moves or ends while it is up.
    if (state.isFingerDown == (phase == TouchPhase::Began)) return;
    state.isFingerDown = !touch.IsOver();

    auto& pending = state.pendingTouches;
    // Consecutive moves merge into the latest, so the queue does not lag behind the finger.
    if (phase == TouchPhase::Moved && !pending.empty() && pending.back().phase == phase) pending.pop_back();
    pending.push_back(touch);
}

void Input::PushKey(Key key) {
    State().pending.keys.push_back(key);
}

void Input::PushText(const std::string& utf8) {
    State().pending.text += utf8;
}

void Input::PushWheel(float notches, Vec2 position) {
    State().pending.wheel += notches;
    State().pending.wheelPosition = position;
}

void Input::BeginFrame() {
    InputState& state = State();
    // Replaces the last frame's input whole, so keys nobody read are gone.
    state.current = std::exchange(state.pending, {});
    state.taken = false;

    // An ended touch was shown for one frame; clearing it also leaves the next `Began` with a zero
    // delta.
    if (state.touch && state.touch->IsOver()) state.touch.reset();
    if (state.pendingTouches.empty()) {
        if (state.touch) state.touch = Touch{TouchPhase::Stationary, state.touch->position};
        return;
    }
    Touch next = state.pendingTouches.front();
    state.pendingTouches.pop_front();
    // Measured from the last shown position, so merged moves lose no distance: from x 10, moves to
    // 12 and 15 give 5.
    if (state.touch) next.delta = next.position - state.touch->position;
    state.touch = next;
}

}  // namespace tandix
