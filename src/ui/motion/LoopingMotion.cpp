/*
 * Bobs a node along a sine wave, and replays a tween with rests in between.
 */
#include "ui/motion/LoopingMotion.h"

#include <cmath>

namespace tandix {

void FloatingObject::OnUpdate() {
    Vec3 position = GetNode().LocalPosition();
    position.y = _startY + amplitude * static_cast<float>(std::sin(Time::Now() * speed));
    GetNode().SetLocalPosition(position);
}

void SimpleLoopDotween::OnEnable() {
    if (_loopOnStart) StartLooping();
}

void SimpleLoopDotween::StartLooping() {
    StopLooping();
    _loop = Run(Loop());
}

Task SimpleLoopDotween::Loop() {
    while (true) {
        // StopLooping leaves the tween running, so a restart may find one under way and ends it
        // first.
        _playing.Kill(true);
        _playing = _loopAnimation(GetNode()).Unscaled();
        co_await _playing;
        co_await RealSeconds(intervalTime);
    }
}

}  // namespace tandix
