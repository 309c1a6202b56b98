/*
 * Starts particle systems on cue and keeps the chest's effects stopped until then, with null
 * handles skipped.
 */
#include "ui/motion/ParticleCues.h"

#include "platform/render/ParticleSystem.h"

namespace tandix {
namespace {

void PlayAll(std::initializer_list<ParticleSystem*> systems) {
    for (ParticleSystem* system : systems) {
        if (system) system->Play();
    }
}

}  // namespace

void TriggerParticle::Trigger(size_t index) {
    // The index is not checked here: it must be 0 to 4, which the five public callers keep to.
    PlayAll({particleSystems[index]});
}

void temp_chestAnimEvents::OnStart() {
    for (ParticleSystem* system : {bounce1, bounce2, openfirst1, openongoing1, openongoing2}) {
        if (system) system->Stop();
    }
}

void temp_chestAnimEvents::BounceEffects() {
    PlayAll({bounce1, bounce2});
}

void temp_chestAnimEvents::OpenEffectsFirst() {
    PlayAll({openfirst1});
}

void temp_chestAnimEvents::OpenEffectsOngoing() {
    PlayAll({openongoing1, openongoing2});
}

}  // namespace tandix
