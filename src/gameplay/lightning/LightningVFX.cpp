/*
 * Runs one timed effect on a struck item: the orb glows throughout, the trail emits at half time
 * and again at the end, and the finish bursts, reports completion and removes the node. OnAttached
 * must have spawned both systems before Play uses them.
 */
#include "gameplay/lightning/LightningVFX.h"

#include "gameplay/effects/Particles.h"
#include "platform/render/ParticleSystem.h"
#include "platform/runtime/Scenes.h"

namespace tandix {
namespace {

constexpr int ParticlesPerEmission = 30;

}  // namespace

void LightningVFX::OnAttached() {
    _orbVfx = &GetNode().Spawn<ParticleSystem>("Orb", Effects::LightningOrb());
    _trailVfx = &GetNode().Spawn<ParticleSystem>("Trail", Effects::LightningTrail());
}

void LightningVFX::Play(float totalAnimationTime, Action completed) {
    const auto emitTrail = [this] { _trailVfx->Emit(ParticlesPerEmission); };
    const auto explode = [this, completed] {
        ParticleConfig explosion = Effects::Sparks(Color::Hex(0x6FD8FF));
        explosion.burst = ParticlesPerEmission;
        ParticleSystem::PlayOnce(Scenes::Root(), std::move(explosion), GetNode().Position());
        _orbVfx->Stop();
        completed();
        // Comes last, because the lines above still use this node and its orb.
        DestroyNode();
    };
    _orbVfx->Play();
    NewSequence()
        .InsertCallback(totalAnimationTime / 2, emitTrail)
        .InsertCallback(totalAnimationTime, emitTrail)
        .OnComplete(this, explode);
}

}  // namespace tandix
