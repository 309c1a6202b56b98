#pragma once

#include "platform/runtime/Component.h"

namespace tandix {

class ParticleSystem;

/// The glow on an item that lightning has struck.
class LightningVFX : public Component {
public:
    /// Glows for that long, bursts, and destroys its node. The burst outlives it.
    void Play(float totalAnimationTime, Action completed);

private:
    void OnAttached() override;

    ParticleSystem* _orbVfx = nullptr;
    ParticleSystem* _trailVfx = nullptr;
};

}  // namespace tandix
