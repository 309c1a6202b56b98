#pragma once

#include <cstdint>

/// Frame time, in seconds. "Real" time ignores the time scale; neither moves while the app is paused.
namespace tandix::Time {

inline constexpr float FixedDelta = 0.02f;

float Delta();
float RealDelta();
double Now();
double RealNow();
int64_t Frame();

/// How far this frame lies between the last fixed step and the next, 0 to 1.
float FixedStepFraction();

float Scale();
void SetScale(float scale);
/// Game time stands still, whatever the scale: for what the host shows over the whole game, such as an ad.
void SetHeld(bool isHeld);

}  // namespace tandix::Time
