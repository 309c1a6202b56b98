#pragma once

#include "platform/runtime/Component.h"

namespace tandix {

/// Sits on a pooled effect: plays it, and hands it back to the NodePool above it after a while.
/// An effect without a pool is destroyed instead.
class ParticleSpawner : public Component {
public:
    /// `play` starts the effect's particles, whether they are in the world or in a widget.
    explicit ParticleSpawner(Action play) : _play(std::move(play)) {}

    /// `destroyTime` is in game seconds, counted from the latest call.
    void PlayParticle(float destroyTime);
    /// Hands a playing effect back at once.
    void StopParticle();

    void StartDespawnCoroutine(float time);
    void StopDespawnCoroutine() { _despawn.Stop(); }

private:
    void Despawn();

    Action _play;
    TaskHandle _despawn;
};

}  // namespace tandix
