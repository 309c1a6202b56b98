/*
 * Gives access to the time record of the current engine; the clock is not advanced here.
 */
#include "platform/runtime/Time.h"

#include "platform/runtime/Engine.h"

namespace tandix {

float Time::Delta() {
    return Engine::Current().time.delta;
}

float Time::RealDelta() {
    return Engine::Current().time.realDelta;
}

double Time::Now() {
    return Engine::Current().time.now;
}

double Time::RealNow() {
    return Engine::Current().time.realNow;
}

int64_t Time::Frame() {
    return Engine::Current().time.frame;
}

float Time::FixedStepFraction() {
    // With 0.005 s not yet stepped, the fraction is 0.005 / 0.02 = 0.25.
    return Clamp01(static_cast<float>(Engine::Current().time.unstepped / FixedDelta));
}

float Time::Scale() {
    return Engine::Current().time.scale;
}

void Time::SetScale(float scale) {
    // A negative scale becomes 0, which stops game time.
    Engine::Current().time.scale = std::max(scale, 0.0f);
}

void Time::SetHeld(bool isHeld) {
    Engine::Current().time.isHeld = isHeld;
}

}  // namespace tandix
