/*
 * Ties an effect's life to a single despawn timer, which each PlayParticle call restarts.
 */
#include "core/effects/ParticleSpawner.h"

#include "platform/runtime/NodePool.h"

namespace tandix {

void ParticleSpawner::PlayParticle(float destroyTime) {
    _play();
    StartDespawnCoroutine(destroyTime);
}

void ParticleSpawner::StopParticle() {
    // A running timer marks the effect as still out. Without this check a second stop would
    // release the node again.
    if (!_despawn.IsRunning()) return;
    StopDespawnCoroutine();
    Despawn();
}

void ParticleSpawner::StartDespawnCoroutine(float time) {
    StopDespawnCoroutine();
    _despawn = After(time, [this] { Despawn(); });
}

void ParticleSpawner::Despawn() {
    if (NodePool* pool = GetNode().FindInParents<NodePool>()) return pool->Release(GetNode());
    DestroyNode();
}

}  // namespace tandix
