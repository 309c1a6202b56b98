/*
 * Lowers the glow in fixed time steps, each run starting again from the initial strength.
 */
#include "core/effects/GlowParticleSpawner.h"

#include <algorithm>

namespace tandix {

Task GlowParticleSpawner::Fade(float time) {
    float strength = _initialGlowStrength;
    // The time limits the duration, not the rate: from 2, a time of 0.5 ends near 1.5.
    for (float remaining = time; remaining > 0; remaining -= Time::FixedDelta) {
        strength = std::max(0.0f, strength - Time::FixedDelta);
        _setStrength(strength);
        co_await FixedStep();
    }
}

}  // namespace tandix
