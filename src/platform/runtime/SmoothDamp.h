#pragma once

#include <algorithm>
#include <cmath>

namespace tandix {

/// One step of a critically damped spring towards `target`, which it all but reaches in a few times `smoothTime`.
/// `velocity` carries the motion from step to step.
template <class T>
T SmoothDamp(const T& current, const T& target, T& velocity, float smoothTime, float deltaTime) {
    const float omega = 2 / std::max(smoothTime, 1e-4f);
    const float decay = std::exp(-omega * deltaTime);
    const T offset = current - target;
    const T pull = (velocity + offset * omega) * deltaTime;
    velocity = (velocity - pull * omega) * decay;
    return target + (offset + pull) * decay;
}

}  // namespace tandix
