/*
 * Turns frame time into a share of the current state's duration and hands it to that state's pose.
 * Play and OnUpdate share the current name and progress. While the name is empty, updates do
 * nothing.
 */
#include "platform/tween/Animator.h"

#include <cmath>

#include "platform/runtime/Log.h"

namespace tandix {

Animator& Animator::AddState(const std::string& name, State state) {
    _states[name] = std::move(state);
    return *this;
}

Animator& Animator::Unscaled(bool unscaled) {
    _isUnscaled = unscaled;
    return *this;
}

void Animator::Play(const std::string& name, float progress) {
    const auto state = _states.find(name);
    if (state == _states.end()) return Log::Error("{} has no animation state {}", GetNode().name, name);
    _current = name;
    _progress = progress;
    if (state->second.pose) state->second.pose(progress);
}

void Animator::OnUpdate() {
    if (_current.empty()) return;
    const State& state = _states.at(_current);
    const bool wasHolding = !state.loops && _progress >= 1;
    _progress += (_isUnscaled ? Time::RealDelta() : Time::Delta()) * _speed / std::max(state.duration, 1e-4f);
    if (wasHolding) return;
    if (state.pose) state.pose(state.loops ? std::fmod(_progress, 1.0f) : Clamp01(_progress));
    if (state.loops || _progress < 1) return;

    const std::string finished = _current;
    // Play replaces the current name, hence the copy above. Starting the next state before raising
    // the event lets a handler's own Play have the last word.
    if (!state.next.empty()) Play(state.next);
    OnStateFinished.Raise(finished);
}

}  // namespace tandix
