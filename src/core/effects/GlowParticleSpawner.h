#pragma once

#include "platform/runtime/Component.h"

namespace tandix {

/// Fades an effect's glow by one unit a second. The glow is back at full strength each time the effect is enabled.
class GlowParticleSpawner : public Component {
public:
    /// `setStrength` writes to the effect's material.
    GlowParticleSpawner(float initialStrength, Callback<float> setStrength)
        : _initialGlowStrength(initialStrength), _setStrength(std::move(setStrength)) {}

    void StartGlowCoroutine(float time) { _glow = Run(Fade(time)); }
    void DecreaseGlowInGivenTime(float time) { StartGlowCoroutine(time); }
    void StopGlowCoroutine() { _glow.Stop(); }

private:
    void OnEnable() override { _setStrength(_initialGlowStrength); }
    void OnDisable() override { StopGlowCoroutine(); }
    Task Fade(float time);

    float _initialGlowStrength;
    Callback<float> _setStrength;
    TaskHandle _glow;
};

}  // namespace tandix
