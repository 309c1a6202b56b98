#pragma once

#include <array>

#include "platform/runtime/Component.h"

// Components through which an animation sets off particle systems. A system that is missing is passed over.

namespace tandix {

class ParticleSystem;

class TriggerParticle : public Component {
public:
    std::array<Handle<ParticleSystem>, 5> particleSystems;

    void TriggerParticleSystem1() { Trigger(0); }
    void TriggerParticleSystem2() { Trigger(1); }
    void TriggerParticleSystem3() { Trigger(2); }
    void TriggerParticleSystem4() { Trigger(3); }
    void TriggerParticleSystem5() { Trigger(4); }

private:
    void Trigger(size_t index);
};

/// The effects of a chest, all silent until their cue.
class temp_chestAnimEvents : public Component {
public:
    Handle<ParticleSystem> bounce1, bounce2, openfirst1, openongoing1, openongoing2;

    void BounceEffects();
    void OpenEffectsFirst();
    void OpenEffectsOngoing();

private:
    void OnStart() override;
};

}  // namespace tandix
