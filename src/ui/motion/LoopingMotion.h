#pragma once

#include <functional>

#include "platform/runtime/Component.h"
#include "platform/tween/Tween.h"

// Components that keep their node moving.

namespace tandix {

/// Floats up and down around the height at which it starts.
class FloatingObject : public Component {
public:
    float amplitude = 1;
    float speed = 1;  // radians a game second

private:
    void OnStart() override { _startY = GetNode().LocalPosition().y; }
    void OnUpdate() override;

    float _startY = 0;
};

/// Plays an animation again and again, with a rest in between.
class SimpleLoopDotween : public Component {
public:
    explicit SimpleLoopDotween(std::function<Tween(Node&)> loopAnimation, bool loopOnStart = true)
        : _loopAnimation(std::move(loopAnimation)), _loopOnStart(loopOnStart) {}

    float intervalTime = 1;  // real seconds

    void StartLooping();
    /// The animation under way plays to its end.
    void StopLooping() { _loop.Stop(); }

private:
    void OnEnable() override;
    void OnDisable() override { StopLooping(); }
    Task Loop();

    std::function<Tween(Node&)> _loopAnimation;
    Tween _playing;
    TaskHandle _loop;
    bool _loopOnStart;
};

}  // namespace tandix
